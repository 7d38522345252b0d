// A controller unplugged and another plugged in, one of two unplugged, or one unplugged with its
// stick held, through SDL's virtual joystick: the events reach the game as a real pad's do.
#include <SDL.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "platform/clock.h"
#include "platform/events.h"
#include "screens/dialogo.h"
#include "screens/dialogos_fixture.h"

namespace {

class MandoVirtual : public Dialogos {
protected:
    int enchufados = 0;

    void SetUp() override {
        // A headless window never has the focus; the pad must count all the same.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Dialogos::SetUp();
        end_script();
        ASSERT_EQ(SDL_NumJoysticks(), 0) << "a real controller is connected";
    }
    void TearDown() override {
        while (enchufados > 0) desenchufar();
        close_joystick();
        (void)poll_events();
        Dialogos::TearDown();
    }
    // A new pad, device 0 once the old one is gone. The test holds no handle of its own: SDL
    // reports a pad's motion only while someone has it open, so only the game's handle counts.
    void enchufar() {
        ASSERT_GE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1), 0) << SDL_GetError();
        ++enchufados;
    }
    void desenchufar(int dispositivo = 0) {
        SDL_JoystickDetachVirtual(dispositivo);
        --enchufados;
    }
    // Device 0 as the game opened it; null while the game has not.
    static SDL_Joystick* del_juego() { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0)); }
    static void eje(int cual, Sint16 v) {
        if (SDL_Joystick* j = del_juego()) SDL_JoystickSetVirtualAxis(j, cual, v);
    }
    static void boton(Uint8 estado) {
        if (SDL_Joystick* j = del_juego()) SDL_JoystickSetVirtualButton(j, 0, estado);
    }
    static void sombrero(Uint8 v) {
        if (SDL_Joystick* j = del_juego()) SDL_JoystickSetVirtualHat(j, 0, v);
    }
};

// Between the two, the game either polls (and sees the pad go and come) or does not.
TEST_F(MandoVirtual, AnotherPadPluggedInMovesTheDialogsHighlight) {
    for (const bool sondeo : {true, false}) {
        SCOPED_TRACE(sondeo ? "polled between" : "swapped unseen");
        enchufar();
        ASSERT_TRUE(open_joystick());
        eje(0, 32767);
        (void)poll_events();
        EXPECT_GT(joystick_axis(0), 0.99);

        desenchufar();
        if (sondeo) {
            (void)poll_events();
            EXPECT_FALSE(joystick_present()) << "the unplugged pad is still held";
        }
        enchufar();
        if (sondeo) {
            // Play hears it at once: its stick steers without a dialog in between.
            (void)poll_events();
            eje(0, -32768);
            (void)poll_events();
            EXPECT_TRUE(joystick_present());
            EXPECT_LT(joystick_axis(0), -0.99);
            eje(0, 0);
        } else {
            // A dialog's entry opens device 0 again.
            EXPECT_TRUE(open_joystick());
            EXPECT_NE(del_juego(), nullptr) << "the new pad was not opened";
        }

        // In the dialog, frame by frame: the stick goes down, comes back, then button 0 confirms.
        int frame = 0;
        set_time_source({[] { return uint32_t(0); }, [&](uint32_t) {
                             ++frame;
                             if (frame == 1) eje(1, 32767);
                             if (frame == 2) eje(1, 0);
                             if (frame == 3) boton(SDL_PRESSED);
                             if (frame > 10) throw std::runtime_error("the dialog never heard the pad");
                         }});
        const Respuesta r = dialogo_modal(DIALOGO_PAUSA, 0);
        reset_time_source();
        EXPECT_EQ(r.accion, Accion::Confirmar);
        EXPECT_EQ(r.seleccion, 1) << "the new pad's stick did not move the highlight";
        boton(SDL_RELEASED);
        desenchufar();
        (void)poll_events();
        EXPECT_FALSE(joystick_present());
    }
}

// Two pads connected and one of them goes. Whichever is left is device 0 and must be held and
// heard at the next poll, with no dialog opening in between to open it.
TEST_F(MandoVirtual, ThePadLeftWhenOneOfTwoGoesIsHeardAtOnce) {
    struct Caso {
        const char* quien;
        int dispositivo;  // the one unplugged: 0 is the pad the game holds
    };
    for (const Caso& c : {Caso{"the held pad unplugged", 0}, Caso{"the other pad unplugged", 1}}) {
        SCOPED_TRACE(c.quien);
        enchufar();
        enchufar();
        ASSERT_TRUE(open_joystick());
        (void)poll_events();
        ASSERT_EQ(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(1)), nullptr)
            << "the game opened the second pad too";

        desenchufar(c.dispositivo);
        (void)poll_events();
        ASSERT_EQ(SDL_NumJoysticks(), 1);
        EXPECT_TRUE(joystick_present()) << "no pad held although one is connected";
        ASSERT_NE(del_juego(), nullptr) << "the pad left was not opened";

        boton(SDL_PRESSED);
        sombrero(SDL_HAT_UP);
        eje(1, 32767);
        const std::vector<Event> lote = poll_events();
        bool oido_boton = false, oido_sombrero = false;
        for (const Event& e : lote) {
            oido_boton |= e.type == EventType::JoyButtonDown && e.button == 0;
            oido_sombrero |= e.type == EventType::JoyHat && e.hat_x == 0 && e.hat_y == 1;
        }
        EXPECT_TRUE(oido_boton) << "button 0 of the pad left was not heard";
        EXPECT_TRUE(oido_sombrero) << "the hat of the pad left was not heard";
        EXPECT_EQ(joystick_hat(), std::make_pair(0, 1));
        EXPECT_GT(joystick_axis(1), 0.99);

        boton(SDL_RELEASED);
        sombrero(SDL_HAT_CENTERED);
        eje(1, 0);
        desenchufar();
        (void)poll_events();
        EXPECT_FALSE(joystick_present());
    }
}

// The stick held down and to the left when its pad is pulled out: from the next frame on the
// stick rests and the collector stands where it was, with nothing else held.
TEST_F(MandoVirtual, AStickHeldWhenItsPadGoesNoLongerSteers) {
    enchufar();
    ASSERT_TRUE(open_joystick());
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    eje(0, -26000);
    eje(1, 26000);
    frame_principal();
    ASSERT_NEAR(jx, -26000 / 32768.0, 1e-9);
    ASSERT_NEAR(jy, 26000 / 32768.0, 1e-9);
    const double x = recogedor->x, y = recogedor->y;
    ASSERT_LT(x, centro(5));
    ASSERT_GT(y, centro(5));

    desenchufar();
    for (int frame = 1; frame <= 60; ++frame) {
        frame_principal();
        ASSERT_FALSE(joystick_present());
        EXPECT_EQ(std::make_pair(jx, jy), std::make_pair(0.0, 0.0)) << "frame " << frame;
        ASSERT_EQ(std::make_pair(recogedor->x, recogedor->y), std::make_pair(x, y)) << "frame " << frame;
    }
}

}  // namespace
