// bare-scene [FRAMES]: draws the reference scene as fast as it can, 600 frames unless told, and quits.

#include <cstdlib>
#include <iostream>

#include "BareScene.h"

int main(int argc, char** argv) {
    try {
        const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
        BareScene scene;
        for (int frame = 0; frame < frames; ++frame) scene.DrawFrame();
        SDL_Quit();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bare-scene: " << error.what() << '\n';
        return 1;
    }
}
