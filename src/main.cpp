#include <cstdio>

#include "Platform/Archive.h"

int main() {
  const platform::Archive archive(platform::embeddedArchiveBytes());
  std::printf("%zu assets\n", archive.size());
  return archive.ok() ? 0 : 1;
}
