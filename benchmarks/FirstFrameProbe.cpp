// Loaded into an SDL program with LD_PRELOAD, it notes when frames reach the screen, in nanoseconds of the steady
// clock. FIRST_FRAME_FILE names a file for the moment of the first frame, and ends the program there. PRESENTS_FILE
// names one that gets a line for every frame.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

#include <SDL.h>

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void Presented() {
    const long long now = Now();
    if (const char* path = std::getenv("FIRST_FRAME_FILE")) {
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld\n", now);
            std::fclose(file);
        }
        _exit(0);
    }
    static std::FILE* presents = std::getenv("PRESENTS_FILE") ? std::fopen(std::getenv("PRESENTS_FILE"), "w") : nullptr;
    if (presents) {
        std::fprintf(presents, "%lld\n", now);
        std::fflush(presents);
    }
}

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static auto* next = Next<int(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = next(window);
    Presented();
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* next = Next<void(SDL_Renderer*)>("SDL_RenderPresent");
    next(renderer);
    Presented();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* next = Next<void(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
    Presented();
}

}  // extern "C"
