#include "engine/sdl/mapped_file.h"

#include <cstdio>
#include <memory>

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
        close(descriptor);
        if (mapped) return;
    }
#endif
    // Read at its size in one go: a buffer grown while reading holds its old copies too, for a while. (C's
    // files, not C++'s streams: those would bring their locales into the page.)
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return;
    const long size = std::ftell(in.get());
    if (size <= 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) return;
    read.resize(static_cast<size_t>(size));
    if (std::fread(read.data(), 1, read.size(), in.get()) != read.size()) read.clear();
    bytes = read;
}

MappedFile::~MappedFile() {
    if (!mapped) return;
#ifndef __EMSCRIPTEN__
    munmap(mapped, bytes.size());
#endif
}

} // namespace engine
