#pragma once
// g++ 12 at -O2 and above warns -Wrestrict inside std::string's operator+ when a
// literal goes before a temporary string ("\"" + std::string(name)): a known false
// positive of that compiler (the insert it inlines never overlaps). Wrap only the
// functions where it fires:
//
//     XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
//     std::string quoted(...) { ... }
//     XENOPSY_RESTRICT_FALSE_POSITIVE_END

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define XENOPSY_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
#define XENOPSY_RESTRICT_FALSE_POSITIVE_END
#endif
