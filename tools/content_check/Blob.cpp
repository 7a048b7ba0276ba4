// The compiled content the build's content check wrote (RIL_CONTENT_BLOB), as bytes of the
// binary: the game reads its trees in place.
#include "game/core/compiled/Embedded.hpp"

#ifndef RIL_CONTENT_BLOB
#error "RIL_CONTENT_BLOB names the compiled content file"
#endif

asm(".section .rodata\n"
    ".balign 16\n"
    "ril_content_blob_begin:\n"
    ".incbin \"" RIL_CONTENT_BLOB "\"\n"
    "ril_content_blob_end:\n"
    ".previous\n");

extern "C" const char ril_content_blob_begin[];
extern "C" const char ril_content_blob_end[];

namespace ril::content {

std::string_view content_blob() {
    return {ril_content_blob_begin, static_cast<std::size_t>(ril_content_blob_end - ril_content_blob_begin)};
}

}  // namespace ril::content
