/*
 * Stops the director's animation in the background and starts it again on return.
 */
#include "engine/application.hpp"

#include "engine/director.hpp"

namespace engine {

void AppDelegate::did_enter_background() { Director::instance().stop_animation(); }
void AppDelegate::will_enter_foreground() { Director::instance().start_animation(); }

}  // namespace engine
