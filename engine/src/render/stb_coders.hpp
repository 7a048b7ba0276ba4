#pragma once
// stb's image coders, compiled into the one file of a target that includes this, with stb's own
// warnings silenced. Their functions are static, so each target's copy is its own and none clashes
// with another's. The file says first which coder it needs: RIL_STB_DECODE (PNG and JPEG from
// memory) or RIL_STB_ENCODE (to a write function), or both.
#if defined(RIL_STB_DECODE)
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#endif
#if defined(RIL_STB_ENCODE)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#endif

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#if defined(RIL_STB_DECODE)
#include <stb/stb_image.h>
#endif
#if defined(RIL_STB_ENCODE)
#include <stb/stb_image_write.h>
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
