/*
 * Encodes a surface as a PNG into a string through a custom SDL stream, then writes that string to
 * disk in one call. The stream holds only a pointer to the string, so the string must outlive it.
 * Nothing is written to the file unless encoding succeeded and produced bytes.
 */
#include "engine/sdl/png_file.h"

#include "engine/base/log.h"
#include "engine/services/atomic_file.h"

#include <SDL_image.h>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::string& BufferOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// A write-only SDL stream that appends to a string.
SDL_RWops* MemoryWriter(std::string& buffer) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &buffer;
    stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(BufferOf(self).size()); };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(BufferOf(self).size());
        // Writes only append, so the current position is always the end, and a zero offset from
        // either one gives the size. Any other seek fails with -1.
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
        return SDL_SetError("the PNG buffer cannot seek");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        BufferOf(self).append(static_cast<const char*>(data), size * count);
        // The result counts items, not bytes: size 4 and count 3 append 12 bytes and return 3.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

bool WritePng(SDL_Surface& surface, const std::filesystem::path& file) {
    std::string bytes;
    SDL_RWops* stream = MemoryWriter(bytes);
    // The 1 has the encoder close the stream, which frees it through the close callback.
    if (!stream || IMG_SavePNG_RW(&surface, stream, 1) != 0 || bytes.empty()) {
        Log::Error("[Screenshot] cannot encode {}: {}", file.string(), SDL_GetError());
        return false;
    }
    try {
        WriteOutputFile(file, bytes);
    } catch (const std::system_error& error) {
        Log::Error("[Screenshot] cannot write {}: {}", file.string(), error.what());
        return false;
    }
    return true;
}

} // namespace engine
