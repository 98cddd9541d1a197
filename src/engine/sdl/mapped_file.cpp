/*
 * Holds a file's bytes in one of two ways: a read-only private mapping or, where that is not
 * compiled in or does not succeed, a buffer filled in one read. The view points into whichever was
 * used, and a non-null mapping pointer tells the destructor to unmap.
 */
#include "engine/sdl/mapped_file.h"

#include <fstream>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
#ifndef __EMSCRIPTEN__
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* at =
                mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (at != MAP_FAILED) {
                mapped = at;
                bytes = {static_cast<const char*>(at), static_cast<size_t>(status.st_size)};
            }
        }
        // A mapping stays valid after its descriptor is closed, so the descriptor goes in either
        // case.
        close(descriptor);
        if (mapped) return;
    }
#endif
    // Read at its size in one go: a buffer grown while reading holds its old copies too, for a while.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return;
    read.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(read.data(), size)) read.clear();
    bytes = read;
}

MappedFile::~MappedFile() {
    if (!mapped) return;
#ifndef __EMSCRIPTEN__
    munmap(mapped, bytes.size());
#endif
}

} // namespace engine
