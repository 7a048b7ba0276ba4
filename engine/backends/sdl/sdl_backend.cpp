// Desktop backend: window, letter-boxed presentation, mouse as one finger, SDL_mixer sound.
namespace engine::sdl {}
