#pragma once

// KONDRELA_EXPORT(name) marks a function of the C interface that the
// WebAssembly module (web/core/) exports, around its name where it is
// declared:
//
//   std::uint32_t KONDRELA_EXPORT(kondrela_frame)();
//
// In the module the function is exported under that name; the desktop's
// programs link the interface statically, so there the mark is the bare name.
// (The module cannot export by visibility instead: the C++ library it links
// is all visible.)
#if defined(__wasm__)
#define KONDRELA_EXPORT(name) __attribute__((export_name(#name))) name
#else
#define KONDRELA_EXPORT(name) name
#endif
