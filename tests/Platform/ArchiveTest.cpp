/*
 * Builds small tar archives in memory and checks what platform::Archive finds in them. addMember
 * appends one block-aligned member per call, so the tests can chain calls and then add or cut
 * bytes at the end.
 */
#include "Platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Writes a tar member the way the build's packer does: a 512-byte header, then
// the data padded to whole blocks.
void addMember(std::vector<std::byte>& tar, const std::string& name, const std::string& data, char type = '0') {
  // Fields not written below stay zero, the checksum among them.
  std::vector<std::byte> header(512, std::byte{0});
  for (std::size_t i = 0; i < name.size() && i < 100; ++i) header[i] = std::byte(name[i]);
  char size[12];
  // Eleven octal digits and a terminator fill the twelve bytes; 7 bytes of data give 00000000007.
  std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(data.size()));
  for (int i = 0; i < 11; ++i) header[124 + i] = std::byte(size[i]);
  header[156] = std::byte(type);
  tar.insert(tar.end(), header.begin(), header.end());
  for (char c : data) tar.push_back(std::byte(c));
  // Rounds the whole archive up to a block: 512 + 7 = 519 becomes 1024, while an empty member adds
  // nothing after its header.
  tar.resize((tar.size() + 511) / 512 * 512, std::byte{0});
}

std::string str(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The 131-character name travels as the data of an 'L' member, and the next header holds its first
// 100 characters. That pair counts as one member, hence a size of 3.
TEST(Archive, FindsMembersIncludingLongNames) {
  std::vector<std::byte> tar;
  addMember(tar, "units/ImgWarrior.png", "warrior");
  const std::string longName = "clips/" + std::string(120, 'x') + ".json";
  addMember(tar, "././@LongLink", longName, 'L');
  addMember(tar, longName.substr(0, 100), "{}");
  addMember(tar, "empty.txt", "");
  tar.resize(tar.size() + 1024, std::byte{0});

  const platform::Archive archive(tar);
  EXPECT_TRUE(archive.ok());
  EXPECT_EQ(archive.size(), 3u);
  EXPECT_EQ(str(*archive.find("units/ImgWarrior.png")), "warrior");
  EXPECT_EQ(str(*archive.find(longName)), "{}");
  EXPECT_EQ(archive.find("empty.txt")->size(), 0u);
  EXPECT_FALSE(archive.find("units/ImgArcher.png"));
}

TEST(Archive, TruncatedArchiveKeepsWhatCameBefore) {
  std::vector<std::byte> tar;
  addMember(tar, "a.txt", "first");
  addMember(tar, "b.txt", std::string(2000, 'b'));
  // The data of b.txt fills 2048 bytes with padding, so 1024 remain of the 2000 its header
  // promises.
  tar.resize(tar.size() - 1024);
  const platform::Archive archive(tar);
  EXPECT_FALSE(archive.ok());
  EXPECT_EQ(str(*archive.find("a.txt")), "first");
  EXPECT_FALSE(archive.find("b.txt"));
}

}  // namespace
