// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The text of a value read from the values file, as UTF-8. Bytes that are UTF-8 are taken as
/// they are; any other bytes were written by the original program in the 8-bit Windows-1252
/// encoding and are read that way, each byte one character (the five bytes that encoding
/// leaves free become the control characters of the same number), so distinct bytes always
/// give distinct texts.
///
/// A value of `cutLength` bytes may have been cut inside a character: an incomplete UTF-8
/// sequence at its very end is dropped, and the rest is read as UTF-8 when it is.
std::string DecodeStoredText(std::string_view bytes, std::size_t cutLength);

} // namespace velmora
