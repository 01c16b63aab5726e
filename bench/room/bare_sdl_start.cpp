// The floor of a cold start: a process that starts SDL and makes the software renderer of a 750x1334
// frame, as the headless game does first, and exits. The room benchmark and bench/run time the game's
// start to its first interactive room against this, in the same run.
#include <SDL.h>

int main() {
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    SDL_Quit();
    return 0;
}
