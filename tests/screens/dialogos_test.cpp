/*
 * Drives the pause, exit and difficulty dialogs with scripted input and checks their answers, the
 * game state they change and the pixels they leave. A test first sets the display and layout size,
 * then queues its batches, and then opens the dialog, which takes one batch per frame until an
 * event decides. Batches left over stay queued for the next reader, so a table loop checks either
 * the answer alone or also that the script was used up. Pixel tests ask disponer_dialogo for the
 * geometry at the same size and look for the expected colours there. Difficulty, rat count, mode
 * and record label are globals, so loops that depend on them set them again for each case.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "actors/recogedor.h"
#include "escalado.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/salida.h"
#include "platform/text.h"
#include "screens/dialogo.h"
#include "screens/dialogos_fixture.h"
#include "screens/menu_dificultad.h"
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/pausa.h"

// Lets a failed Rect comparison print as "(757, 427, 406x226)" instead of raw bytes. GoogleTest
// finds it by argument-dependent lookup, so it has to stay outside the unnamed namespace below.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.w << "x" << r.h << ")";
}

namespace {

using Lotes = std::vector<std::vector<Event>>;

// ---------------------------------------------------------------- selection and deciding events

struct CasoSeleccion {
    const char* nombre;
    const Dialogo* dialogo;
    // Index highlighted when the dialog opens, counted from 0.
    int inicio;
    // The outer vector is frames and the inner one is the events handled within a single frame, so
    // how events are grouped is part of the case.
    Lotes lotes;
    Accion accion;
    // Highlight at the moment of the decision. It is checked for Volver too: Down then Escape from
    // 2 must report 3.
    int seleccion;
};

// Calls dialogo_modal directly, so both the action and the raw index are visible before a wrapper
// turns them into its own result. A positive hat y moves up and a negative one down: from 2, up,
// up, down goes 1, 0, 1. A joystick axis has the opposite sense, above 0.5 moving down and below
// -0.5 moving up, with both limits excluded.
TEST_F(Dialogos, SelectionMovesAndWhatDecides) {
    const Dialogo* P = &DIALOGO_PAUSA;
    const Dialogo* M = &DIALOGO_DIFICULTAD;
    const Event ret = tecla(KEY_RETURN);
    const std::vector<CasoSeleccion> casos{
        {"up from the first wraps to the last", M, 0, {{tecla(KEY_UP), ret}}, Accion::Confirmar, 5},
        {"down from the last wraps to the first", M, 5, {{tecla(KEY_DOWN), ret}}, Accion::Confirmar, 0},
        {"W and S move like the arrows", M, 2, {{tecla(KEY_W), tecla(KEY_W), tecla(KEY_S), ret}}, Accion::Confirmar, 1},
        {"two options: up toggles", P, 0, {{tecla(KEY_UP), ret}}, Accion::Confirmar, 1},
        {"two options: down toggles", P, 0, {{tecla(KEY_DOWN), ret}}, Accion::Confirmar, 1},
        {"two options: up, up, return", P, 0, {{tecla(KEY_UP), tecla(KEY_UP), ret}}, Accion::Confirmar, 0},
        {"space confirms", M, 3, {{tecla(KEY_SPACE)}}, Accion::Confirmar, 3},
        {"the highlight lasts from frame to frame", M, 2, {{tecla(KEY_DOWN)}, {}, {tecla(KEY_DOWN)}, {ret}}, Accion::Confirmar, 4},
        {"hat up and down", M, 2, {{Event::hat(0, 1), Event::hat(0, 1), Event::hat(0, -1), ret}}, Accion::Confirmar, 1},
        {"hat x alone moves nothing", M, 2, {{Event::hat(1, 0), Event::hat(-1, 0), ret}}, Accion::Confirmar, 2},
        {"a diagonal hat moves by its y", M, 2, {{Event::hat(1, 1), Event::hat(-1, -1), Event::hat(1, -1), ret}}, Accion::Confirmar, 3},
        {"axis 1 at exactly 0.5 and -0.5 moves nothing", M, 2,
         {{Event::joy_axis(1, 0.5), Event::joy_axis(1, -0.5), Event::joy_axis(1, 0.0), ret}}, Accion::Confirmar, 2},
        {"each axis event past 0.5 moves again", M, 0,
         {{Event::joy_axis(1, 0.6), Event::joy_axis(1, 0.7), Event::joy_axis(1, 0.8), ret}}, Accion::Confirmar, 3},
        {"axis 1 below -0.5 moves up", M, 2, {{Event::joy_axis(1, -0.51), ret}}, Accion::Confirmar, 1},
        {"axis 0 moves nothing", M, 2, {{Event::joy_axis(0, 0.9), Event::joy_axis(0, -0.9), ret}}, Accion::Confirmar, 2},
        {"other axes move nothing", M, 2, {{Event::joy_axis(2, 1.0), Event::joy_axis(3, -1.0), ret}}, Accion::Confirmar, 2},
        {"other keys, keypad Enter and the mouse do nothing", M, 2,
         {{tecla(KEY_LEFT), tecla(KEY_RIGHT), tecla(KEY_KP_ENTER), tecla(KEY_A), Event::mouse(1), Event{}}, {ret}},
         Accion::Confirmar, 2},
        {"a move and a return in one batch confirm the new highlight", M, 2, {{tecla(KEY_UP), ret}}, Accion::Confirmar, 1},
        {"the menu's Escape goes back", M, 2, {{tecla(KEY_DOWN), tecla(KEY_ESCAPE)}}, Accion::Volver, 3},
        {"the pause's Escape does nothing", P, 0, {{tecla(KEY_ESCAPE)}, {tecla(KEY_ESCAPE), tecla(KEY_DOWN), ret}}, Accion::Confirmar, 1},
        {"a deciding event drops the rest of its batch", P, 0, {{ret, tecla(KEY_DOWN), Event::quit()}}, Accion::Confirmar, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        lotes(k.lotes);
        const Respuesta r = dialogo_modal(*k.dialogo, k.inicio);
        EXPECT_EQ(r.accion, k.accion);
        EXPECT_EQ(r.seleccion, k.seleccion);
        // Shows that the decision fell in the last batch. Had the pause's first Escape closed it,
        // the second batch of that case would still be queued.
        EXPECT_EQ(script_remaining(), 0u);
    }
}

// The dialog must not read ahead: the close in the second batch belongs to whoever reads input
// next. If the pause had taken it, the call would have thrown ExitCalled instead of returning.
TEST_F(Dialogos, LaterBatchesStayQueuedAfterTheDecision) {
    lotes({{tecla(KEY_RETURN)}, {Event::quit()}});
    EXPECT_EQ(pausa(), "continuar");
    EXPECT_EQ(script_remaining(), 1u);
}

TEST_F(Dialogos, PendingEventsAreHandledBeforeAnythingIsDrawn) {
    // Taken before the dialog opens, as the reference for a display that must stay untouched when
    // the first batch already decides.
    const Surface antes = pantalla.copy();
    lotes({{tecla(KEY_DOWN), tecla(KEY_RETURN)}});
    EXPECT_EQ(pausa(), "menu");
    // A grid of every seventh pixel is enough to catch a panel hundreds of pixels wide. ASSERT
    // stops at the first difference, where EXPECT would report thousands.
    for (int y = 0; y < pantalla.h(); y += 7)
        for (int x = 0; x < pantalla.w(); x += 7) ASSERT_EQ(pantalla.get(x, y), antes.get(x, y));
}

TEST_F(Dialogos, FramesArePacedAtSixtyPerSecond) {
    // Gives 61 batches: 60 empty ones that each draw a frame, and a Return that decides before a
    // 61st is drawn.
    pasadas(60);
    const uint32_t t0 = reloj->now();
    dialogo_modal(DIALOGO_PAUSA, 0);
    // 60 drawn frames, each waited out before the next batch is read.
    EXPECT_GE(reloj->now() - t0, 960u);
    // A sixtieth of a second is 16.67 ms, so whole-millisecond waits of 16 or 17 put 60 frames
    // between 60 * 16 = 960 and 60 * 17 = 1020.
    EXPECT_LE(reloj->now() - t0, 1020u);
}

TEST_F(Dialogos, PlayOpensTheRealPauseOnEscape) {
    // The real pause has to be in place here, because the test depends on it reading the second
    // and third batches itself.
    pantallas.pausa = reales.pausa;
    // Continue: the events behind the Escape are the main loop's again, so the close ends it.
    sala_en_juego(centro(5), centro(5));
    // The main loop takes the first batch and opens the pause at its Escape. The pause ignores the
    // Escape in the second batch and continues on the Return in the third. Control then returns to
    // the first batch, whose close throws ExitCalled.
    lotes({{tecla(KEY_ESCAPE), Event::quit()}, {tecla(KEY_ESCAPE)}, {tecla(KEY_RETURN)}});
    EXPECT_THROW(frame_principal(), ExitCalled);
    EXPECT_EQ(script_remaining(), 0u);
    EXPECT_TRUE(llamadas.empty());
    // Leave for the menu: the title follows and the rest of the batch is dropped.
    sala_en_juego(centro(5), centro(5));
    // Same route, but Down moves to the second option and Return picks it. That the call returns
    // normally is the proof that the close left in the first batch was dropped.
    lotes({{tecla(KEY_ESCAPE), Event::quit()}, {tecla(KEY_DOWN)}, {tecla(KEY_RETURN)}});
    frame_principal();
    EXPECT_EQ(llamadas, std::vector<std::string>{"titulo"});
    EXPECT_EQ(estado, "SEMBRANDO");
}

// ---------------------------------------------------------------- the three dialogs' results

struct CasoPausa {
    const char* nombre;
    Lotes lotes;
    // "continuar" for the first option and "menu" for the second.
    std::string resultado;
};

// Any joystick button confirms the highlighted option here, unlike in the exit dialog, where the
// button number matters. Up and Down both reach "menu" because with two options either one
// toggles.
TEST_F(Dialogos, PauseResults) {
    const std::vector<CasoPausa> casos{
        {"Return", {{tecla(KEY_RETURN)}}, "continuar"},
        {"Space", {{tecla(KEY_SPACE)}}, "continuar"},
        {"button 0", {{Event::joy_button(0)}}, "continuar"},
        {"any button", {{Event::joy_button(7)}}, "continuar"},
        {"Down, Return", {{tecla(KEY_DOWN), tecla(KEY_RETURN)}}, "menu"},
        {"Up, Space", {{tecla(KEY_UP), tecla(KEY_SPACE)}}, "menu"},
        {"Down, button 3", {{tecla(KEY_DOWN)}, {Event::joy_button(3)}}, "menu"},
        {"Escape, then Return", {{tecla(KEY_ESCAPE)}, {tecla(KEY_RETURN)}}, "continuar"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        lotes(k.lotes);
        EXPECT_EQ(pausa(), k.resultado);
    }
}

struct CasoSalida {
    const char* nombre;
    Lotes lotes;
    // True means leave the program, which is the first option.
    bool resultado;
};

// Return, Space and button 0 answer with the highlighted option. Escape and button 1 answer no
// even when yes is highlighted, and closing the window answers yes even when no is highlighted.
// Higher buttons are ignored.
TEST_F(Dialogos, ExitConfirmationAnswers) {
    const std::vector<CasoSalida> casos{
        {"Return on the first option", {{tecla(KEY_RETURN)}}, true},
        {"Space", {{tecla(KEY_SPACE)}}, true},
        {"button 0", {{Event::joy_button(0)}}, true},
        {"Down, Return", {{tecla(KEY_DOWN)}, {tecla(KEY_RETURN)}}, false},
        {"Up, Return (wraps)", {{tecla(KEY_UP), tecla(KEY_RETURN)}}, false},
        {"Down, Down, Return", {{tecla(KEY_DOWN), tecla(KEY_DOWN), tecla(KEY_RETURN)}}, true},
        {"Down and Return in one batch", {{tecla(KEY_DOWN), tecla(KEY_RETURN)}}, false},
        {"Down, button 0", {{tecla(KEY_DOWN), Event::joy_button(0)}}, false},
        {"Escape on the first option", {{tecla(KEY_ESCAPE)}}, false},
        {"button 1 on the first option", {{Event::joy_button(1)}}, false},
        {"window close on the second option", {{tecla(KEY_DOWN)}, {Event::quit()}}, true},
        {"button 2 does nothing", {{Event::joy_button(2)}, {tecla(KEY_RETURN)}}, true},
        {"buttons past 1 leave the highlight", {{tecla(KEY_DOWN), Event::joy_button(2), Event::joy_button(9)}, {Event::joy_button(0)}}, false},
        {"keypad Enter does nothing", {{tecla(KEY_KP_ENTER)}, {tecla(KEY_DOWN), tecla(KEY_RETURN)}}, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        lotes(k.lotes);
        EXPECT_EQ(pantalla_confirmacion_salida(), k.resultado);
        // Needed to tell some cases apart: if button 2 confirmed, the answer would still be true,
        // but the Return batch would remain.
        EXPECT_EQ(script_remaining(), 0u);
    }
}

// One script serves two calls. The first call uses the first batch and answers no; the second
// opens with a bare Return, which gives true only if the highlight is back on the first option.
TEST_F(Dialogos, ExitConfirmationOpensOnYesAgainAfterNo) {
    lotes({{tecla(KEY_DOWN), tecla(KEY_RETURN)}, {tecla(KEY_RETURN)}});
    EXPECT_FALSE(pantalla_confirmacion_salida());
    EXPECT_TRUE(pantalla_confirmacion_salida());
}

TEST_F(Dialogos, WindowCloseEndsTheProgramFromPauseAndMenu) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list cannot be deduced.
    for (auto abrir : {+[] { pausa(); }, +[] { menu_dificultad(); }}) {
        // These are the values of option 4, while Down from the starting index 2 highlights option
        // 3, which would apply 3, 1 and "DIFÍCIL". A choice applied by mistake on the way out
        // would therefore show.
        ratas_iniciales = 5;
        modo_extremo = 2;
        MODO_RECORD = "MUY DIFÍCIL";
        lotes({{tecla(KEY_DOWN), Event::quit(), tecla(KEY_RETURN)}});
        // A try block is used instead of EXPECT_THROW so that the exit status can be read from the
        // exception.
        try {
            abrir();
            ADD_FAILURE() << "the dialog returned";
        } catch (const ExitCalled& e) {
            EXPECT_EQ(e.status, 0);
        }
        EXPECT_EQ(ratas_iniciales, 5);
        EXPECT_EQ(modo_extremo, 2);
        EXPECT_EQ(MODO_RECORD, "MUY DIFÍCIL");
        EXPECT_EQ(DIFICULTAD, ResultadoDificultad(2));
    }
}

// ---------------------------------------------------------------- difficulty

struct CasoDificultad {
    Lotes lotes;
    // What DIFICULTAD must hold after the choice: the index of the option, not the text the menu
    // returns.
    int indice;
    const char* etiqueta;
    int ratas, modo;
};

// Each row starts at index 2, so the key presses lead to the option: three times Up goes 1, 0 and
// then wraps to 5. The row for index 4 confirms with joystick button 5 in a later frame, so the
// highlight must also survive between frames.
TEST_F(Dialogos, DifficultyMenuAppliesItsTable) {
    const Event ret = tecla(KEY_RETURN);
    const std::vector<CasoDificultad> casos{
        {{{tecla(KEY_UP), tecla(KEY_UP), ret}}, 0, "MUY FÁCIL", 1, 0},
        {{{tecla(KEY_UP), ret}}, 1, "FÁCIL", 1, 1},
        {{{ret}}, 2, "NORMAL", 1, 2},
        {{{tecla(KEY_DOWN), ret}}, 3, "DIFÍCIL", 3, 1},
        {{{tecla(KEY_DOWN), tecla(KEY_DOWN)}, {Event::joy_button(5)}}, 4, "MUY DIFÍCIL", 5, 2},
        {{{tecla(KEY_UP), tecla(KEY_UP), tecla(KEY_UP), ret}}, 5, "EXTREMO", 7, 3},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.etiqueta);
        // The previous row left its own index here, and the menu would open on it. Going back to 2
        // keeps the key counts valid.
        DIFICULTAD = 2;
        // 99 appears in no row, so a value the menu failed to write cannot pass for a correct one.
        // The level and the collector below are spoiled for the same reason.
        ratas_iniciales = 99;
        modo_extremo = 99;
        MODO_RECORD = "";
        nivel = 7;
        recogedor.reset();
        lotes(k.lotes);
        // The return value is the state to go to next and is the same for all six options; the
        // choice itself is found in the globals.
        EXPECT_EQ(menu_dificultad(), std::optional<std::string>("SEMBRANDO"));
        EXPECT_EQ(DIFICULTAD, ResultadoDificultad(k.indice));
        EXPECT_EQ(MODO_RECORD, k.etiqueta);
        EXPECT_EQ(ratas_iniciales, k.ratas);
        EXPECT_EQ(modo_extremo, k.modo);
        // A new game at level 1 was set up.
        EXPECT_EQ(nivel, 1);
        // ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(recogedor.has_value());
        EXPECT_EQ(recogedor->score, 0);
    }
}

// Down has moved the highlight to 3 before Escape, so this also shows that moving stores nothing.
// The Return behind the Escape is in the same batch and must not confirm.
TEST_F(Dialogos, EscapeLeavesTheDifficultyAsItWas) {
    ratas_iniciales = 7;
    modo_extremo = 3;
    MODO_RECORD = "EXTREMO";
    lotes({{tecla(KEY_DOWN), tecla(KEY_ESCAPE), tecla(KEY_RETURN)}});
    EXPECT_EQ(menu_dificultad(), std::nullopt);
    EXPECT_EQ(ratas_iniciales, 7);
    EXPECT_EQ(modo_extremo, 3);
    EXPECT_EQ(MODO_RECORD, "EXTREMO");
    EXPECT_EQ(DIFICULTAD, ResultadoDificultad(2));
}

TEST_F(Dialogos, AplicarDificultadOutsideTheTableOnlyStoresTheIndex) {
    // The table covers 0 to 5, so -1 and 6 are the nearest indices outside it on either side.
    for (int sel : {-1, 6, 40}) {
        SCOPED_TRACE(sel);
        ratas_iniciales = 3;
        modo_extremo = 1;
        aplicar_dificultad(sel);
        EXPECT_EQ(DIFICULTAD, ResultadoDificultad(sel));
        EXPECT_EQ(ratas_iniciales, 3);
        EXPECT_EQ(modo_extremo, 1);
    }
}

// DIFICULTAD can hold an index, a text or nothing. An index from 0 to 5 is used as it is; the rest
// open on 2.
TEST_F(Dialogos, MenuStartsFromAnIndexElseNormal) {
    const std::vector<std::pair<ResultadoDificultad, int>> casos{
        {ResultadoDificultad(2), 2}, {ResultadoDificultad(0), 0}, {ResultadoDificultad(5), 5},
        {ResultadoDificultad(std::string("SEMBRANDO")), 2}, {ResultadoDificultad(), 2},
        // Never stored by the game; the menu opens on "NORMAL" rather than off its list.
        {ResultadoDificultad(6), 2}, {ResultadoDificultad(-1), 2},
    };
    for (const auto& [valor, inicio] : casos) {
        DIFICULTAD = valor;
        EXPECT_EQ(seleccion_inicial_dificultad(), inicio);
    }
    // Checks that the menu really uses that starting index: Return without moving must apply
    // option 4.
    DIFICULTAD = 4;
    lotes({{tecla(KEY_RETURN)}});
    menu_dificultad();
    EXPECT_EQ(MODO_RECORD, "MUY DIFÍCIL");
}

TEST_F(Dialogos, MenuOpensOnNormalEveryTimeAsTheTitleUsesIt) {
    // The title keeps the menu's result in DIFICULTAD: "SEMBRANDO" after a choice, nothing after
    // Escape. The previous choice lives on only in the values it applied.
    auto abrir = [](Lotes l) {
        lotes(std::move(l));
        auto r = menu_dificultad();
        // Mirrors what the title does with the result. Either way DIFICULTAD stops holding an
        // index, which sends the next opening back to 2.
        if (r) DIFICULTAD = *r;
        else DIFICULTAD = std::monostate{};
    };
    // Down three times from 2 reaches 5.
    abrir({{tecla(KEY_DOWN), tecla(KEY_DOWN), tecla(KEY_DOWN), tecla(KEY_RETURN)}});
    EXPECT_EQ(MODO_RECORD, "EXTREMO");
    EXPECT_EQ(ratas_iniciales, 7);
    EXPECT_EQ(modo_extremo, 3);
    abrir({{tecla(KEY_ESCAPE)}});
    EXPECT_EQ(MODO_RECORD, "EXTREMO");
    EXPECT_EQ(ratas_iniciales, 7);
    // A bare Return applies whatever the menu opens on. Had it remembered the last choice, this
    // would give "EXTREMO" with 7 and 3 again.
    abrir({{tecla(KEY_RETURN)}});
    EXPECT_EQ(MODO_RECORD, "NORMAL");
    EXPECT_EQ(ratas_iniciales, 1);
    EXPECT_EQ(modo_extremo, 2);
}

// ---------------------------------------------------------------- layout

struct CasoDisposicion {
    const char* nombre;
    const Dialogo* dialogo;
    int sw, sh;
    double scale;
    // The panel is the inner area and the frame surrounds it by `borde` on each side: a panel at
    // 760 that is 400 wide with a border of 3 gives a frame at 757 that is 406 wide.
    Rect marco, panel;
    // Corner radii, font sizes and the title's top, all in layout units; option tops follow in
    // list order.
    int borde, radio_marco, radio_panel, titulo_pt, opcion_pt, titulo_y;
    std::vector<int> opciones_y;
};

// Lengths are multiplied by the scale and truncated before they are placed. For the pause at
// 1008x672 the width is 400 * 1.607 = 642.86, so 642, and its x is 504 - 321 = 183. Options are
// spaced the same way: 40 becomes 64, hence 320 and 384. Rounding to nearest instead would shift
// several of these numbers.
TEST_F(Dialogos, LayoutOfTheThreeDialogs) {
    const double s = 1080.0 / 672.0;
    const std::vector<CasoDisposicion> casos{
        {"pause 1920x1080", &DIALOGO_PAUSA, 1920, 1080, 1.0, {757, 427, 406, 226}, {760, 430, 400, 220},
         3, 18, 14, 60, 26, 446, {530, 570}},
        {"exit 1920x1080", &DIALOGO_SALIDA, 1920, 1080, 1.0, {697, 437, 526, 246}, {700, 440, 520, 240},
         3, 18, 14, 34, 26, 468, {550, 598}},
        {"difficulty 1920x1080", &DIALOGO_DIFICULTAD, 1920, 1080, 1.0, {732, 357, 456, 366}, {735, 360, 450, 360},
         3, 18, 14, 60, 26, 376, {470, 510, 550, 590, 630, 670}},
        {"pause 1008x672 on 1080", &DIALOGO_PAUSA, 1008, 672, s, {179, 156, 650, 361}, {183, 160, 642, 353},
         4, 28, 22, 96, 41, 185, {320, 384}},
        {"exit 1008x672 on 1080", &DIALOGO_SALIDA, 1008, 672, s, {83, 172, 843, 393}, {87, 176, 835, 385},
         4, 28, 22, 54, 41, 221, {352, 429}},
        {"difficulty 1008x672 on 1080", &DIALOGO_DIFICULTAD, 1008, 672, s, {139, 43, 731, 586}, {143, 47, 723, 578},
         4, 28, 22, 96, 41, 72, {223, 287, 351, 415, 479, 543}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const DisposicionDialogo d = disponer_dialogo(*k.dialogo, k.sw, k.sh, k.scale);
        EXPECT_EQ(d.marco, k.marco);
        EXPECT_EQ(d.panel, k.panel);
        EXPECT_EQ(d.borde, k.borde);
        EXPECT_EQ(d.radio_marco, k.radio_marco);
        EXPECT_EQ(d.radio_panel, k.radio_panel);
        EXPECT_EQ(d.titulo_pt, k.titulo_pt);
        EXPECT_EQ(d.opcion_pt, k.opcion_pt);
        EXPECT_EQ(d.titulo_y, k.titulo_y);
        EXPECT_EQ(d.opciones_y, k.opciones_y);
    }
}

// The smaller of the two ratios wins and the rest is split into equal bars. For 1008x672 on
// 1920x1080 the ratios are 1.905 and 1.607, so the width is 1620 and each side bar is (1920 -
// 1620) / 2 = 150.
TEST_F(Dialogos, LetterboxFitsTheLayoutToTheDisplay) {
    EXPECT_EQ(encajar(1920, 1080, 1920, 1080), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(encajar(1008, 672, 1920, 1080), (Rect{150, 0, 1620, 1080}));
    EXPECT_EQ(encajar(1920, 1080, 3840, 2160), (Rect{0, 0, 3840, 2160}));
    EXPECT_EQ(encajar(1920, 1080, 1920, 1200), (Rect{0, 60, 1920, 1080}));
}

// ---------------------------------------------------------------- pixels on the display

bool amarillo(Color c) { return c.r > 200 && c.g > 200 && c.b < 60; }
// Equal channels keep out the caller's picture, whose channels are 200, 100 and 50, and the lower
// limit keeps out the darkened panel.
bool gris(Color c) { return c.r > 150 && c.r == c.g && c.g == c.b; }
// The caller's picture after n passes of black at alpha 220: about 35/255 of it per pass.
bool oscurecido(Color c, int n, double tol = 1.5) {
    // One pass takes 200, 100, 50 to about 27, 14, 7 and two passes to about 4, 2, 1. The
    // tolerance absorbs the rounding to whole channel values at each pass.
    double f = 1;
    for (int i = 0; i < n; ++i) f *= 35.0 / 255.0;
    auto cerca = [&](int v, int orig) { return std::abs(v - orig * f) <= tol; };
    return cerca(c.r, FONDO_LLAMADOR.r) && cerca(c.g, FONDO_LLAMADOR.g) && cerca(c.b, FONDO_LLAMADOR.b);
}
// Whether any pixel of the rows [y0, y1) and columns [x0, x1) passes the test.
template <class F>
bool alguno(const Surface& s, int x0, int x1, int y0, int y1, F f) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (f(s.get(x, y))) return true;
    // An empty range also ends here, as no pixel passed.
    return false;
}

TEST_F(Dialogos, DialogsOnAFullHdDisplayLaidOutAtItsSize) {
    struct Caso {
        const char* nombre;
        const Dialogo* dialogo;
        int seleccion;
    };
    for (const Caso& k : {Caso{"pause", &DIALOGO_PAUSA, 0}, Caso{"exit", &DIALOGO_SALIDA, 1},
                          Caso{"difficulty", &DIALOGO_DIFICULTAD, 2}}) {
        SCOPED_TRACE(k.nombre);
        // Paints the display afresh, since the previous dialog's pixels would otherwise lie under
        // this one.
        display(1920, 1080, 1920, 1080);
        // Exactly one frame is drawn, so the panel is darkened once and the checks below can
        // expect a single pass.
        pasadas(1);
        dialogo_modal(*k.dialogo, k.seleccion);
        const DisposicionDialogo d = disponer_dialogo(*k.dialogo, 1920, 1080, 1.0);
        const Rect m = d.marco, p = d.panel;
        const int my = p.y + p.h / 2 + 5, mx = p.x + p.w / 2;
        // Outside the frame, and in its rounded-off corners, the caller's picture stays.
        EXPECT_EQ(pantalla.get(m.x - 1, my), FONDO_LLAMADOR);
        // A Rect's right and bottom edges are exclusive, so x + w is the first column outside the
        // frame.
        EXPECT_EQ(pantalla.get(m.x + m.w, my), FONDO_LLAMADOR);
        EXPECT_EQ(pantalla.get(mx, m.y - 1), FONDO_LLAMADOR);
        EXPECT_EQ(pantalla.get(mx, m.y + m.h), FONDO_LLAMADOR);
        EXPECT_EQ(pantalla.get(m.x, m.y), FONDO_LLAMADOR);
        EXPECT_EQ(pantalla.get(m.x + m.w - 1, m.y + m.h - 1), FONDO_LLAMADOR);
        // The frame ring is opaque yellow on all four sides.
        for (int i = 0; i < d.borde; ++i) {
            EXPECT_EQ(pantalla.get(m.x + i, my), Color(255, 255, 0));
            // The right side of the ring starts in the column just after the panel, at p.x + p.w.
            EXPECT_EQ(pantalla.get(p.x + p.w + i, my), Color(255, 255, 0));
            EXPECT_EQ(pantalla.get(mx, m.y + i), Color(255, 255, 0));
            EXPECT_EQ(pantalla.get(mx, p.y + p.h + i), Color(255, 255, 0));
        }
        // Under the panel the picture is blended with black at 220, yellow shows nowhere.
        EXPECT_TRUE(oscurecido(pantalla.get(p.x, my), 1));
        EXPECT_TRUE(oscurecido(pantalla.get(p.x + p.w - 1, my), 1));
        // Close to the rounded corner but within it: with a radius of 14 this point is 6 and 10
        // from the arc's centre, about 11.7 away.
        EXPECT_TRUE(oscurecido(pantalla.get(p.x + 8, p.y + 4), 1));
        // Nothing is drawn between the panel top and the title top; the title is yellow below it.
        EXPECT_FALSE(alguno(pantalla, p.x + 20, p.x + p.w - 20, p.y, d.titulo_y, amarillo));
        // The height of the same font at the same size gives the band of rows the title can
        // occupy.
        const int alto_titulo = font_height(abrir_fuente(resource_path("Nunito-Black.ttf"), d.titulo_pt));
        EXPECT_TRUE(alguno(pantalla, p.x, p.x + p.w, d.titulo_y, d.titulo_y + alto_titulo, amarillo));
        // The highlighted option in yellow, the others in grey, each in its own band.
        const int alto = font_height(abrir_fuente(resource_path("FiraMono-regular.ttf"), d.opcion_pt));
        for (size_t i = 0; i < d.opciones_y.size(); ++i) {
            SCOPED_TRACE(i);
            const int y = d.opciones_y[i];
            const bool elegida = int(i) == k.seleccion;
            // Compared with a bool rather than asserted true, so yellow on an option that is not
            // selected fails as well.
            EXPECT_EQ(alguno(pantalla, p.x, p.x + p.w, y, y + alto, amarillo), elegida);
            EXPECT_EQ(alguno(pantalla, p.x, p.x + p.w, y, y + alto, gris), !elegida);
            // Centred on the middle column: ink on both halves.
            EXPECT_TRUE(alguno(pantalla, mx - 60, mx, y, y + alto, elegida ? amarillo : gris));
            EXPECT_TRUE(alguno(pantalla, mx, mx + 60, y, y + alto, elegida ? amarillo : gris));
        }
    }
}

TEST_F(Dialogos, DarkeningCompoundsAndTheSurroundNeverChanges) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        display(1920, 1080, 1920, 1080);
        // The dialog blends over what is already on the display, so n frames mean n passes, which
        // is the compounding checked here.
        pasadas(n);
        pausa();
        const DisposicionDialogo d = disponer_dialogo(DIALOGO_PAUSA, 1920, 1080, 1.0);
        EXPECT_TRUE(oscurecido(pantalla.get(d.panel.x + 5, d.panel.y + d.panel.h / 2), n));
        const Rect m = d.marco;
        for (int y = 0; y < 1080; y += 3)
            for (int x = 0; x < 1920; x += 3) {
                // Covers the frame's bounding box without its rounded corners, which count as
                // inside and are skipped.
                const bool fuera = x < m.x || x >= m.x + m.w || y < m.y || y >= m.y + m.h;
                if (fuera) {
                    ASSERT_EQ(pantalla.get(x, y), FONDO_LLAMADOR) << x << "," << y;
                }
            }
    }
}

TEST_F(Dialogos, AMoveAfterThePanelHasSettledIsDrawn) {
    // Display and layout of the same size, and a layout scaled up to the display.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1008, 672}}) {
        SCOPED_TRACE(w);
        display(1920, 1080, w, h);
        // Height is the limiting side in both cases, so this ratio is also the one encajar uses: 1
        // and about 1.607.
        const double s = 1080.0 / h;
        const DisposicionDialogo d = disponer_dialogo(DIALOGO_PAUSA, w, h, s);
        const Rect caja = encajar(w, h, 1920, 1080);
        const int alto = font_height(abrir_fuente(resource_path("FiraMono-regular.ttf"), d.opcion_pt));
        // Looks for a colour in one option's band, turning layout units into display pixels by
        // scaling and then adding the offset of the fitted box.
        auto tinta = [&](int opcion, auto color) {
            const int y = d.opciones_y[size_t(opcion)];
            return alguno(pantalla, caja.x + int(d.panel.x * s), caja.x + int((d.panel.x + d.panel.w) * s),
                          caja.y + int(y * s), caja.y + int((y + alto) * s), color);
        };
        // After 40 passes the picture under the panel has faded to black and frames no longer
        // differ from each other. The highlight then moves, and that change must still reach the
        // display.
        Lotes l(40);
        l.push_back({tecla(KEY_DOWN)});
        // The pause ignores Escape, so the dialog stays open for this frame and the next.
        l.push_back({tecla(KEY_ESCAPE)});
        l.push_back({});
        lotes(l);
        // The script ends inside the dialog: the display then holds its last frame.
        EXPECT_THROW(pausa(), ScriptExhausted);
        // Option 0 was yellow for 40 frames, so this checks that the old highlight has been
        // covered, not just that the new one was added.
        EXPECT_FALSE(tinta(0, amarillo));
        EXPECT_TRUE(tinta(1, amarillo));
        EXPECT_TRUE(oscurecido(pantalla.get(caja.x + int((d.panel.x + 6) * s), caja.y + int(d.panel.y * s) + 40), 40));
    }
}

TEST_F(Dialogos, SmallLayoutIsScaledAndCentredOnTheDisplay) {
    for (const Dialogo* dlg : {&DIALOGO_PAUSA, &DIALOGO_SALIDA, &DIALOGO_DIFICULTAD}) {
        SCOPED_TRACE(dlg->titulo);
        display(1920, 1080, 1008, 672);
        pasadas(1);
        dialogo_modal(*dlg, 0);
        const double s = 1080.0 / 672.0;
        const DisposicionDialogo d = disponer_dialogo(*dlg, 1008, 672, s);
        const Rect caja = encajar(1008, 672, 1920, 1080);
        // Maps a layout point to the display. For the pause, the panel's x of 183 plus 6 gives 150
        // + int(189 * 1.607) = 453. It takes doubles so that half a border can be added.
        auto en_pantalla = [&](double lx, double ly) { return pantalla.get(caja.x + int(lx * s), caja.y + int(ly * s)); };
        const int my = d.panel.y + d.panel.h / 2;
        // The bars beside the scaled layout are never touched.
        EXPECT_FALSE(alguno(pantalla, 0, caja.x, 0, 1080, [](Color c) { return c != FONDO_LLAMADOR; }));
        // The right bar starts at 150 + 1620 = 1770.
        EXPECT_FALSE(alguno(pantalla, caja.x + caja.w, 1920, 0, 1080, [](Color c) { return c != FONDO_LLAMADOR; }));
        // Frame, panel and surround where the layout puts them, scaled by 1080/672.
        EXPECT_TRUE(casi(en_pantalla(d.marco.x + d.borde / 2.0, my), Color(255, 255, 0)));
        EXPECT_TRUE(casi(en_pantalla(d.panel.x + d.panel.w + d.borde / 2.0, my), Color(255, 255, 0)));
        // Three layout units are nearly five display pixels, which keeps the sample clear of the
        // frame despite truncation.
        EXPECT_TRUE(casi(en_pantalla(d.marco.x - 3, my), FONDO_LLAMADOR));
        EXPECT_TRUE(oscurecido(en_pantalla(d.panel.x + 6, my), 1, kTolEscala));
        // The title's ink lies in its band, scaled.
        const int alto_titulo = font_height(abrir_fuente(resource_path("Nunito-Black.ttf"), d.titulo_pt));
        // The rows need no offset because the layout fills the full height and caja.y is 0; the
        // columns do need the 150 of the side bar.
        EXPECT_TRUE(alguno(pantalla, caja.x + int(d.panel.x * s), caja.x + int((d.panel.x + d.panel.w) * s),
                           int(d.titulo_y * s), int((d.titulo_y + alto_titulo) * s), amarillo));
    }
}

}  // namespace
