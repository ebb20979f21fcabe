// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace velmora {

/// Checks the storage structures of a compiled help file (header, directory, compression
/// tables) before chmlib is given the bytes.
///
/// chmlib trusts every offset and length it reads: a damaged directory or reset table makes it
/// read and write outside its buffers, divide by zero or loop forever. This check accepts only
/// files whose structures keep all of chmlib's reads inside the file and its buffers; it does
/// not decompress anything.
bool IsWellFormedChm(const QByteArray& bytes);

} // namespace velmora
