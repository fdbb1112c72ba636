// The floor that the app's window is measured against: a bare SDL program that opens a window of the app's size,
// creates an accelerated renderer, presents one black picture and then waits for events until it is closed.
// With --report-frames it prints "frame 1 <CLOCK_MONOTONIC ns>" once the picture is presented, as vesk does.
// With --pictures its one picture draws what the splash's first frame draws, without reading any file: two opaque
// pictures as large as the screen's halves (uploaded, unblended, unfiltered) and a small blended one over them.
#include <SDL.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The splash's first frame, of made-up pixels.
void drawPictures(SDL_Renderer* renderer, int width, int height) {
    const int half = (width + 1) / 2;
    std::vector<Uint32> pixels(static_cast<std::size_t>(half) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    for (int k = 0; k < 2; ++k) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, half, height);
        if (t == nullptr) return;
        SDL_UpdateTexture(t, nullptr, pixels.data(), half * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect to{k * half, 0, half, height};
        SDL_RenderCopy(renderer, t, nullptr, &to);
    }
    // The bar: premultiplied grey at half alpha, blended as the app blends.
    const int barW = 200;
    const int barH = 40;
    std::vector<Uint32> bar(static_cast<std::size_t>(barW * barH), 0x80404040u);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, barW, barH);
    if (t == nullptr) return;
    SDL_UpdateTexture(t, nullptr, bar.data(), barW * 4);
    SDL_SetTextureBlendMode(t, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    const SDL_Rect to{(width - barW) / 2, (height - barH) / 2, barW, barH};
    SDL_RenderCopy(renderer, t, nullptr, &to);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1280;
    int height = 720;
    bool report = false;
    bool pictures = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report-frames") == 0) {
            report = true;
        } else if (std::strcmp(argv[i], "--pictures") == 0) {
            pictures = true;
        } else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (pictures) drawPictures(renderer, width, height);
    SDL_RenderPresent(renderer);
    if (report) {
        std::printf("frame 1 %lld\n", monotonicNs());
        std::fflush(stdout);
    }
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0) {
        if (e.type == SDL_QUIT) break;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
