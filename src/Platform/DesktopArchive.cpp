// The desktop program carries its asset archive inside its own image, so it runs
// from any folder. The build passes the archive's path; the assembler copies it in.
#include <cstddef>
#include <span>

#include "Platform/Archive.h"

#define VORNHOLM_STR2(x) #x
#define VORNHOLM_STR(x) VORNHOLM_STR2(x)

__asm__(
    ".section .rodata\n"
    ".balign 16\n"
    ".global vornholm_archive_begin\n"
    "vornholm_archive_begin:\n"
    ".incbin \"" VORNHOLM_ARCHIVE_PATH
    "\"\n"
    ".global vornholm_archive_end\n"
    "vornholm_archive_end:\n"
    ".byte 0\n"
    ".previous\n");

extern "C" const std::byte vornholm_archive_begin[];
extern "C" const std::byte vornholm_archive_end[];

namespace platform {

std::span<const std::byte> embeddedArchiveBytes() {
  return {vornholm_archive_begin, static_cast<std::size_t>(vornholm_archive_end - vornholm_archive_begin)};
}

}  // namespace platform
