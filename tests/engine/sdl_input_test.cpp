/*
 * Checks how SdlInput turns SDL events into engine events. Small helpers build raw SDL events, and
 * translate maps their window points to the canvas through the function given at construction,
 * returning nothing for an event it does not take. The translator remembers the pointer and the
 * modifiers from one call to the next, so the order of the calls within a test matters.
 */
#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 960x540 window showing the canvas at half size below a 20-pixel bar.
SdlInput letterboxed() {
    // Takes the bar's 20 pixels off y, then doubles both, so window (100, 70) becomes canvas (200,
    // 100).
    return SdlInput([](int x, int y) { return Vec2{float(x) * 2, float(y - 20) * 2}; });
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// mod is the modifier state that the event itself carries; a repeat other than 0 marks a key that
// is being held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

}  // namespace

TEST(SdlInput, MouseEventsLandOnTheCanvasWithTrackedPointerAndButtons) {
    SdlInput input = letterboxed();
    auto first = input.translate(motion(100, 70));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, InputEvent::Type::MouseMotion);
    EXPECT_EQ(first->position, (Vec2{200, 100}));
    // There is no earlier pointer to measure from, so the first motion reports no movement instead
    // of a jump from the origin.
    EXPECT_EQ(first->relative, (Vec2{}));

    auto press = input.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 110, 70));
    ASSERT_TRUE(press);
    EXPECT_TRUE(press->is_action_pressed("left_click"));
    EXPECT_EQ(press->position, (Vec2{220, 100}));
    auto drag = input.translate(motion(120, 80));
    EXPECT_EQ(drag->relative, (Vec2{20, 20}));  // canvas units, from the press
    EXPECT_TRUE(drag->is_button_held(MouseButton::Left));

    // The wheel has no trustworthy position of its own: it uses the tracked pointer.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    // SDL counts scrolling up as positive, and flipped means the sign is reversed, so the -1 above
    // is a turn upwards.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto up = input.translate(wheel);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->button, MouseButton::WheelUp);
    EXPECT_TRUE(up->is_wheel() && up->pressed);
    EXPECT_EQ(up->position, (Vec2{240, 120}));

    auto release = input.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 80));
    EXPECT_TRUE(release->is_action_released("left_click"));
    EXPECT_EQ(release->button_mask, 0);
    auto right = input.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 80));
    EXPECT_TRUE(right->is_action_pressed("right_click"));

    EXPECT_FALSE(input.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input.translate(quit));
    // The refused X1 press at window (0, 0) must not move the pointer; had it counted, it would
    // stand at (0, -40).
    EXPECT_EQ(input.pointer(), (Vec2{240, 120}));
}

TEST(SdlInput, KeysWithEchoAndModifiers) {
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // Both Enter keys become one engine key, keypad digits become the plain digits, and a key
    // without an entry of its own, such as a, becomes Other.
    for (Case c : {Case{SDLK_SPACE, Key::Space}, Case{SDLK_TAB, Key::Tab}, Case{SDLK_ESCAPE, Key::Escape},
                   Case{SDLK_RETURN, Key::Enter}, Case{SDLK_KP_ENTER, Key::Enter}, Case{SDLK_1, Key::Num1},
                   Case{SDLK_KP_2, Key::Num2}, Case{SDLK_3, Key::Num3}, Case{SDLK_4, Key::Num4},
                   Case{SDLK_F11, Key::F11}, Case{SDLK_a, Key::Other}})
        EXPECT_EQ(SdlInput::key_from_sdl(c.sym), c.key) << c.sym;

    SdlInput input = letterboxed();
    // One left and one right modifier, as either side must set the flag.
    auto held = input.translate(key(SDL_KEYDOWN, SDLK_SPACE, KMOD_LSHIFT | KMOD_RCTRL, 1));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->echo && held->shift && held->ctrl && !held->alt);
    EXPECT_FALSE(held->is_key_pressed(Key::Space));  // a repeat is no fresh press
    // Mouse events carry the modifiers the keyboard last reported.
    EXPECT_TRUE(input.translate(motion(0, 0))->shift);
    auto up = input.translate(key(SDL_KEYUP, SDLK_SPACE, KMOD_LALT));
    EXPECT_FALSE(up->pressed);
    // Modifiers are taken afresh from each key event, so Alt replaces the earlier Shift without a
    // key-up for Shift.
    EXPECT_TRUE(up->alt && !up->shift);
}
