// SPDX-License-Identifier: MIT
#include "ChmMemorySystem.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace velmora {

namespace {

using TState = TChmMemorySystem::TState;

struct TMemoryFile {
    TState* State;
    bool Writing;
    qsizetype Position;
};

TMemoryFile* FileOf(mspack_file* file) {
    return reinterpret_cast<TMemoryFile*>(file);
}

mspack_file* Open(mspack_system* self, const char* name, int mode) {
    TState* state = reinterpret_cast<TChmMemorySystem::TSystem*>(self)->State;
    const bool reading =
        mode == MSPACK_SYS_OPEN_READ && std::strcmp(name, TChmMemorySystem::InputName()) == 0;
    if (!reading && mode != MSPACK_SYS_OPEN_WRITE) {
        return nullptr;
    }
    if (!reading) {
        state->Output.clear();
        state->OutputTooLarge = false;
    }
    auto* file = new (std::nothrow) TMemoryFile{state, !reading, 0};
    return reinterpret_cast<mspack_file*>(file);
}

void Close(mspack_file* file) {
    delete FileOf(file);
}

int Read(mspack_file* file, void* buffer, int bytes) {
    TMemoryFile* f = FileOf(file);
    if (f->Writing || bytes < 0) {
        return -1;
    }
    const qsizetype count = std::min<qsizetype>(bytes, f->State->Input.size() - f->Position);
    std::memcpy(buffer, f->State->Input.constData() + f->Position, static_cast<std::size_t>(count));
    f->Position += count;
    return static_cast<int>(count);
}

int Write(mspack_file* file, void* buffer, int bytes) {
    TMemoryFile* f = FileOf(file);
    if (!f->Writing || bytes < 0) {
        return -1;
    }
    if (bytes > f->State->OutputLimit - f->State->Output.size()) {
        f->State->OutputTooLarge = true;
        return -1;
    }
    f->State->Output.append(static_cast<const char*>(buffer), bytes);
    return bytes;
}

int Seek(mspack_file* file, off_t offset, int mode) {
    TMemoryFile* f = FileOf(file);
    const qsizetype size = f->Writing ? f->State->Output.size() : f->State->Input.size();
    qsizetype base = 0;
    if (mode == MSPACK_SYS_SEEK_CUR) {
        base = f->Position;
    } else if (mode == MSPACK_SYS_SEEK_END) {
        base = size;
    } else if (mode != MSPACK_SYS_SEEK_START) {
        return -1;
    }
    if (offset < -base || offset > size - base) {
        return -1;
    }
    f->Position = base + offset;
    return 0;
}

off_t Tell(mspack_file* file) {
    return FileOf(file)->Position;
}

void Message(mspack_file*, const char*, ...) {}

void* Alloc(mspack_system*, size_t bytes) {
    return std::malloc(bytes);
}

void Free(void* pointer) {
    std::free(pointer);
}

void Copy(void* source, void* destination, size_t bytes) {
    std::memmove(destination, source, bytes);
}

} // namespace

TChmMemorySystem::TChmMemorySystem(QByteArray input, qsizetype outputLimit)
    : m_state{std::move(input), {}, outputLimit, false}, m_system{{Open, Close, Read, Write, Seek,
                                                                   Tell, Message, Alloc, Free, Copy,
                                                                   nullptr},
                                                                  &m_state} {}

std::optional<QByteArray> TChmMemorySystem::TakeOutput() {
    if (m_state.OutputTooLarge) {
        return std::nullopt;
    }
    return std::exchange(m_state.Output, QByteArray());
}

} // namespace velmora
