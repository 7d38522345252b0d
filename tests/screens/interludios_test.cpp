// The level summary, the end-of-cycle congratulation and the initials entry: their fades, the
// inputs that close them, their layout at the sizes worked out by hand, the initials table, and
// a window resized under them.
#include <map>
#include "interludios_fixture.h"
#include "screens/pantalla_mensaje_enhorabuena.h"
#include "screens/pantalla_resumen.h"
#include "screens/pedir_iniciales.h"

namespace {

// This batch closes any of the three screens when it comes last in a script, so tests that don't
// look at input can share it.
const ScriptFrame RETURN = lote({Event::key_down(KEY_RETURN)});

// One screen as the loops below drive it: abrir blocks until scripted input closes the screen, and
// vacia_al_entrar says that it throws away one batch on entry. Scripts for such a screen need one
// batch more in front, or their first input is lost.
struct Pantalla {
    const char* nombre;
    std::function<void()> abrir;
    bool vacia_al_entrar;
};
// Other tests pick the summary as entre_niveles[0] and the congratulation as entre_niveles[1], so
// the order matters.
const std::vector<Pantalla> entre_niveles{
    {"resumen", [] { pantalla_resumen(7, 25000, 3); }, false},
    {"enhorabuena", [] { pantalla_mensaje_enhorabuena(40); }, false},
};

// ---------------------------------------------------------------------------------------------
// The fade shared by the two screens between levels.

TEST_F(Interludio, BothScreensBetweenLevelsFadeInFromBlackOverTheir32FirstFrames) {
    // The reference is frame 40, well past the fade. Earlier frames are worked out from it by
    // darkening its pixels, so the test needs no knowledge of what the screens draw.
    for (const Pantalla& p : entre_niveles) {
        SCOPED_TRACE(p.nombre);
        pantalla_de(512, 288);
        // tras_pases gives back a copy, so this picture survives the later runs, which draw on the
        // same display.
        const Surface final = tras_pases(p.abrir, 40, RETURN, false);
        // The veil of frame k is 255 - 8 (k - 1) until frame 32; none from frame 33.
        struct Caso { int pases, veil; };
        // Frame 20 gives 255 - 8 x 19 = 103 and frame 32 gives 255 - 8 x 31 = 7. At frame 33 the
        // formula would fall to -1, so the veil is gone.
        for (const Caso& k : {Caso{1, 255}, Caso{2, 247}, Caso{3, 239}, Caso{20, 103}, Caso{32, 7},
                              Caso{33, 0}}) {
            SCOPED_TRACE("frame " + std::to_string(k.pases));
            const Surface vista = tras_pases(p.abrir, k.pases, RETURN, false);
            int malos = 0, brillo = 0;
            for (int y = 0; y < final.h(); y += 3)
                for (int x = 0; x < final.w(); x += 3) {
                    // Every third pixel in both directions is enough here and keeps the repeated
                    // comparisons short.
                    const Color f = final.get(x, y);
                    brillo = std::max<int>(brillo, f.r);
                    // The share of the picture that a black veil lets through: with a veil of 103
                    // it is 152 / 255, so a channel of 255 shows as 152.
                    const double deja = (255 - k.veil) / 255.0;
                    const Color e(int(std::lround(f.r * deja)), int(std::lround(f.g * deja)),
                                  int(std::lround(f.b * deja)));
                    // One step of difference in a channel is allowed, because the blend may round
                    // otherwise than lround does.
                    if (diferencia(vista.get(x, y), e) > 1) ++malos;
                }
            EXPECT_EQ(malos, 0);
            // brillo comes from the finished picture, not from the veiled one. Without this check
            // an empty black screen would pass at any veil.
            EXPECT_EQ(brillo, 255);  // the yellow heading is there to be veiled
        }
    }
}

// Sixty frames at sixty per second last about 1000 ms. The bounds of 960 and 1021 ms leave room
// for frames paced in whole milliseconds of 16 or 17.
TEST_F(Interludio, TheScreensWithoutACapOfTheirOwnRunAtSixtyFramesPerSecond) {
    const std::vector<Pantalla> todas{entre_niveles[0], entre_niveles[1],
                                      {"iniciales", [] { pedir_iniciales(true); }, true}};
    for (const Pantalla& p : todas) {
        SCOPED_TRACE(p.nombre);
        pantalla_de(640, 360);
        clock_juego.restart();
        const uint32_t antes = ticks_ms();
        // For the initials the extra batch in front is thrown away on entry, so the count of
        // frames drawn is 60 there too.
        tras_pases(p.abrir, 60, RETURN, p.vacia_al_entrar);
        const uint32_t ms = ticks_ms() - antes;
        EXPECT_GE(ms, 60u * 16u);
        EXPECT_LE(ms, 60u * 17u + 1u);
    }
}

// ---------------------------------------------------------------------------------------------
// A still picture is laid on the display once. The clock's waits come between frames: a mark
// made there stays unless the screen draws over it.

constexpr Color MARCA{255, 0, 255};

// Sizes are compared first, so that the loops never ask b for a pixel it doesn't have. The
// comparison is exact, and for that reason callers put their marked pixels back before calling it.
bool misma_imagen(const Surface& a, const Surface& b) {
    if (a.w() != b.w() || a.h() != b.h()) return false;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x)
            if (a.get(x, y) != b.get(x, y)) return false;
    return true;
}

TEST_F(Interludio, OnceWholeAPictureBetweenLevelsIsLaidAgainOnlyOnANewDisplaySurface) {
    RelojObservado observado;
    clock_juego.restart();
    for (const Pantalla& p : entre_niveles)
        for (bool nueva : {false, true}) {
            SCOPED_TRACE(std::string(p.nombre) + (nueva ? ", new display surface" : ""));
            pantalla_de(512, 288);
            // The hook of the previous round holds references to that round's esperas and nueva,
            // which no longer exist. It has to be taken off before the reference run makes the
            // clock wait again.
            observado.al_esperar = nullptr;
            // Frame 33 is the first without a veil, so this is the whole picture that later frames
            // must keep showing.
            const Surface entera = tras_pases(p.abrir, 33, RETURN, false);
            pantalla_de(512, 288);
            int esperas = 0;
            observado.al_esperar = [&] {
                // By the fortieth wait the fade is over. A screen that went on laying its picture
                // would wipe this pixel before frame 60.
                if (++esperas == 40) display.set(3, 3, MARCA);
                if (nueva && esperas == 50) {
                    // The new surface goes into the same object, so the pointer in screen stays as
                    // it was and the screen can't tell the change by that. The fill in MARCA makes
                    // any pixel that isn't laid again show up in the comparison.
                    display = Surface::opaque(512, 288);
                    display.fill(MARCA);
                }
            };
            Surface vista = tras_pases(p.abrir, 60, RETURN, false);
            // With a new surface the early mark is gone and the picture must match as it is. With
            // the old one the mark must have stayed, and it is then replaced by the true pixel so
            // that the exact comparison covers the rest.
            if (!nueva) {
                EXPECT_EQ(vista.get(3, 3), MARCA) << "the whole picture was laid again";
                vista.set(3, 3, entera.get(3, 3));
            }
            EXPECT_TRUE(misma_imagen(vista, entera));
        }
}

// Two marks tell the redraws apart: one inside the panel, which a panel redraw wipes, and one in a
// corner of the display, which only a redraw of the whole display would wipe.
TEST_F(Interludio, TheInitialsEntryDrawsItsPanelAgainOnlyWhenALetterOrTheCursorMoves) {
    const Event arriba = Event::key_down(KEY_UP), abajo = Event::key_down(KEY_DOWN);
    RelojObservado observado;
    clock_juego.restart();
    // On the short display the heading reaches into the panel's box.
    for (const auto& [w, h] : {std::pair{1008, 672}, std::pair{640, 300}})
        for (bool teclas : {false, true}) {
            SCOPED_TRACE(std::to_string(h) + (teclas ? ", Up then Down" : ", no key"));
            pantalla_de(w, h);
            observado.al_esperar = nullptr;
            const Surface primera = tras_pases([] { pedir_iniciales(true); }, 1, RETURN, true);
            // The panel is 500 x 300. At 1008 x 672 its corner is (254, 186), and at a height of
            // 300 it fills the display from top to bottom, which brings the heading into its box.
            const int vx = centrar(w, 500), vy = centrar(h, 300);
            const std::pair<int, int> dentro{vx + 20, vy + 280}, fuera{2, h - 3};
            pantalla_de(w, h);
            int esperas = 0;
            observado.al_esperar = [&] {
                // The marks are made once, after the first frames are drawn and before the keys of
                // batches 10 and 15 arrive.
                if (++esperas != 5) return;
                display.set(dentro.first, dentro.second, MARCA);
                display.set(fuera.first, fuera.second, MARCA);
            };
            std::vector<ScriptFrame> guion(20);
            if (teclas) {
                // Up turns A into B and Down turns it back, so the panel is drawn again twice and
                // the letters end as they began. That is what lets the last picture be compared
                // with the first frame.
                guion[10] = lote({arriba});
                guion[15] = lote({abajo});
            }
            guion.push_back(RETURN);
            script_input(guion, true);
            EXPECT_EQ(pedir_iniciales(true), "AAA");
            Surface vista = display.copy();
            EXPECT_EQ(vista.get(fuera.first, fuera.second), MARCA) << "the whole display was drawn again";
            // The inner mark must be gone after the keys and must still be there without them, so
            // this one line checks both directions.
            EXPECT_EQ(vista.get(dentro.first, dentro.second) == MARCA, !teclas);
            vista.set(fuera.first, fuera.second, primera.get(fuera.first, fuera.second));
            vista.set(dentro.first, dentro.second, primera.get(dentro.first, dentro.second));
            EXPECT_TRUE(misma_imagen(vista, primera)) << "back at AAA the panel looks as it first did";
        }
}

// ---------------------------------------------------------------------------------------------
// What closes each screen.

// Runs the screen on the batch, then on a Return, then on two empty batches: true when the
// batch itself closed it.
bool cierra_con(const std::function<void()>& abrir, const std::vector<Event>& eventos) {
    // A batch that closes the screen leaves three of the four scripted ones. If the Return has to
    // do it, two are left.
    script_input({lote(eventos), RETURN, ScriptFrame{}, ScriptFrame{}}, true);
    abrir();
    // Fewer than two left would mean that the Return didn't close the screen either, and the
    // answer below would then say nothing about the batch.
    EXPECT_GE(script_remaining(), 2u);
    return script_remaining() == 3;
}

TEST_F(Interludio, TheSummaryClosesOnAnyKeyOrButtonTheCongratulationOnConfirmingInputsOnly) {
    struct Caso {
        const char* que;
        std::vector<Event> lote;
        bool cierra_resumen, cierra_enhorabuena;
    };
    // The two screens differ on purpose in these rows: Escape and a letter close only the summary,
    // a mouse button only the congratulation. The last row checks that events a screen ignores
    // don't hide a valid key later in the same batch.
    const std::vector<Caso> casos{
        {"Return", {Event::key_down(KEY_RETURN)}, true, true},
        {"keypad Enter", {Event::key_down(KEY_KP_ENTER)}, true, true},
        {"Space", {Event::key_down(KEY_SPACE)}, true, true},
        {"Escape", {Event::key_down(KEY_ESCAPE)}, true, false},
        {"a letter", {Event::key_down(KEY_A)}, true, false},
        {"button 0", {Event::joy_button(0)}, true, true},
        {"button 13", {Event::joy_button(13)}, true, true},
        {"mouse button", {Event::mouse(1)}, false, true},
        {"right mouse button", {Event::mouse(3)}, false, true},
        {"key-up or mouse motion", {Event{}}, false, false},
        {"hat", {Event::hat(0, 1), Event::hat(-1, 0)}, false, false},
        {"stick", {Event::joy_axis(0, 0.9), Event::joy_axis(1, -1.0)}, false, false},
        {"a key behind ignored events", {Event{}, Event::hat(1, 1), Event::key_down(KEY_SPACE)}, true, true},
    };
    pantalla_de(512, 288);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        EXPECT_EQ(cierra_con([] { pantalla_resumen(3, 10, 1); }, k.lote), k.cierra_resumen);
        EXPECT_EQ(cierra_con([] { pantalla_mensaje_enhorabuena(80); }, k.lote), k.cierra_enhorabuena);
    }
}

// The key sits in the only batch, so the screen draws a single frame, the one under a full veil of
// 255.
TEST_F(Interludio, AKeyAlreadyWaitingClosesAScreenBetweenLevelsOnItsAllBlackFirstFrame) {
    for (const Pantalla& p : entre_niveles) {
        SCOPED_TRACE(p.nombre);
        pantalla_de(512, 288);
        const Surface vista = tras_pases(p.abrir, 1, lote({Event::key_down(KEY_SPACE)}), false);
        int encendidos = 0;
        for (int y = 0; y < vista.h(); ++y)
            for (int x = 0; x < vista.w(); ++x) encendidos += vista.get(x, y) != NEGRO;
        // pantalla_de leaves the display in a dark red. A screen that returned before drawing
        // would therefore leave lit pixels and fail here.
        EXPECT_EQ(encendidos, 0);
    }
}

TEST_F(Interludio, AWindowCloseEndsTheProgramFromEveryScreenEvenBehindAConfirmation) {
    const std::vector<Pantalla> todas{entre_niveles[0], entre_niveles[1],
                                      {"iniciales", [] { pedir_iniciales(false); }, true}};
    struct Caso {
        const char* que;
        std::vector<ScriptFrame> guion;  // after the batch the initials entry throws away
    };
    // In the last two cases the quit follows the confirmation in one batch. A screen that returned
    // at the first confirming event would never see it, so the batch must be read to its end
    // before the screen closes.
    const std::vector<Caso> casos{
        {"on the first frame", {lote({Event::quit()})}},
        {"during the fade", {ScriptFrame{}, ScriptFrame{}, lote({Event::quit()})}},
        {"behind a confirming key", {lote({Event::key_down(KEY_RETURN), Event::quit()})}},
        {"behind a confirming button", {lote({Event::joy_button(0), Event::quit()})}},
    };
    for (const Pantalla& p : todas)
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(p.nombre) + ", " + k.que);
            pantalla_de(512, 288);
            std::vector<ScriptFrame> guion = k.guion;
            // The initials entry throws away what waits on entry, a quit included. The empty batch
            // takes that place and keeps the case's own events for the screen's frames.
            if (p.vacia_al_entrar) guion.insert(guion.begin(), ScriptFrame{});
            script_input(guion, true);
            // Here the exit arrives as an ExitCalled exception with its status, so the test can go
            // on to the next screen. A normal return means that the quit was lost.
            try {
                p.abrir();
                ADD_FAILURE() << "the screen returned";
            } catch (const ExitCalled& e) {
                EXPECT_EQ(e.status, 0);
            }
        }
}

// ---------------------------------------------------------------------------------------------
// The summary's picture.

TEST(NivelStr, SixDigitsWithZerosInFrontAndNeverCut) {
    // Six is a least width: 7 gets five zeros, while 1234567 keeps its seven digits.
    EXPECT_EQ(nivel_str(7), "000007");
    EXPECT_EQ(nivel_str(40), "000040");
    EXPECT_EQ(nivel_str(123456), "123456");
    EXPECT_EQ(nivel_str(1234567), "1234567");
}

TEST_F(Interludio, TheSummaryLayoutAt1024x576AndAt1920x1080) {
    // The f_ fields are font sizes, titulo_y, filas and cont_y are the tops of texts, and label_x
    // and num_x are the left and right limits of the rows.
    struct Caso {
        int sw, sh;
        int f_titulo, f_label, f_num, f_cont;
        Rect panel;
        int titulo_y, label_x, num_x;
        int filas[2], lineas[2];
        int cont_y;
        int nivel, score, vidas;
    };
    // The numbers can be checked against each other. At 1024 wide the panel leaves (1024 - 716) /
    // 2 = 154 on both sides, and the rows keep 40 pixels from its edges: 154 + 40 = 194 and 870 -
    // 40 = 830. The second case also has a seven-digit level, which widens the heading.
    const Caso casos[] = {
        {1024, 576, 42, 24, 28, 20, {154, 126, 716, 259}, 66, 194, 830, {166, 231}, {211, 276}, 415, 7, 0, 3},
        {1920, 1080, 78, 45, 52, 37, {288, 237, 1344, 486}, 125, 363, 1557, {312, 433}, {396, 517}, 779,
         1234567, 25000, 12},
    };
    // The panel is translucent over black: 20 x 180 / 255 gives about 14 in a channel, not 20.
    const Color panel = sobre_negro(Color(20, 20, 20, 180));
    const Color linea(80, 80, 80);
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.sw) + "x" + std::to_string(k.sh));
        pantalla_de(k.sw, k.sh);
        // Frame 34 is past the fade, so colours can be compared without a veil.
        tras_pases([&] { pantalla_resumen(k.nivel, k.score, k.vidas); }, 34, RETURN, false);
        const Rect& p = k.panel;

        // Square corners and no frame: the panel's own corner pixels and black just outside.
        for (auto [x, y] : {std::pair{p.x, p.y}, {p.x + p.w - 1, p.y}, {p.x, p.y + p.h - 1},
                            {p.x + p.w - 1, p.y + p.h - 1}})
            EXPECT_EQ(display.get(x, y), panel) << x << "," << y;
        for (auto [x, y] : {std::pair{p.x - 1, p.y}, {p.x, p.y - 1}, {p.x + p.w, p.y + p.h - 1},
                            {p.x + p.w - 1, p.y + p.h}})
            EXPECT_EQ(display.get(x, y), NEGRO) << x << "," << y;

        // Each row's line: 2 pixels from label_x to num_x whatever the scale.
        for (int ly : k.lineas) {
            SCOPED_TRACE("line at " + std::to_string(ly));
            // Both ends and the middle are probed. The rows just above and below must be panel
            // again, which fixes the thickness at two pixels, and the checks after the loop fix
            // the ends, num_x included.
            for (int x : {k.label_x, (k.label_x + k.num_x) / 2, k.num_x}) {
                EXPECT_EQ(display.get(x, ly), linea);
                EXPECT_EQ(display.get(x, ly + 1), linea);
                EXPECT_EQ(display.get(x, ly - 1), panel);
                EXPECT_EQ(display.get(x, ly + 2), panel);
            }
            EXPECT_EQ(display.get(k.label_x - 1, ly), panel);
            EXPECT_EQ(display.get(k.num_x + 1, ly), panel);
        }

        // The heading: three pieces side by side by their tops, centred by halving each width.
        const Surface t_nivel = render_text(fira(k.f_titulo), "NIVEL ", Color(255, 255, 0));
        // The number is set in another font than the words around it, so the heading can't be
        // rendered as one text.
        const Surface t_num = render_text(share_tech(k.f_titulo), nivel_str(k.nivel), Color(255, 255, 0));
        const Surface t_comp = render_text(fira(k.f_titulo), " COMPLETADO", Color(255, 255, 0));
        // The two halves are cut separately. With a display of 1024 and a total of 701 this gives
        // 512 - 350 = 162, where (1024 - 701) / 2 would give 161.
        const int titulo_x = k.sw / 2 - (t_nivel.w() + t_num.w() + t_comp.w()) / 2;
        EXPECT_EQ(distintos(t_nivel, titulo_x, k.titulo_y, NEGRO), 0);
        EXPECT_EQ(distintos(t_num, titulo_x + t_nivel.w(), k.titulo_y, NEGRO), 0);
        EXPECT_EQ(distintos(t_comp, titulo_x + t_nivel.w() + t_num.w(), k.titulo_y, NEGRO), 0);

        // The rows: labels on label_x, values right-aligned on num_x, sharing their tops.
        const std::pair<const char*, int> filas[] = {{"PUNTOS", k.score}, {"VIDAS", k.vidas}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(filas[i].first);
            const Surface label = render_text(fira(k.f_label), filas[i].first, Color(200, 200, 200));
            const Surface valor = render_text(share_tech(k.f_num), std::to_string(filas[i].second), Color(255, 255, 255));
            EXPECT_EQ(distintos(label, k.label_x, k.filas[i], panel), 0);
            // The value's left edge depends on its rendered width, so its last column is num_x - 1
            // however many digits it has.
            EXPECT_EQ(distintos(valor, k.num_x - valor.w(), k.filas[i], panel), 0);
        }

        const Surface cont = render_text(fira(k.f_cont), "PULSA PARA CONTINUAR", Color(180, 180, 180));
        EXPECT_EQ(distintos(cont, k.sw / 2 - cont.w() / 2, k.cont_y, NEGRO), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The congratulation's picture.

TEST_F(Interludio, TheCongratulationLayoutAt1008x672AndAt1920x1080) {
    // hueco is the gap between the two heading lines and espacio the one between the lines in the
    // panel. primera is the top of the first of those.
    struct Caso {
        int sw, sh;
        int f_titulo, f_label, f_cont;
        Rect panel;
        int titulo_y, hueco, espacio, primera, cont_y;
        int nivel;
    };
    const Caso casos[] = {
        {1008, 672, 46, 25, 23, {126, 188, 756, 302}, 67, 5, 29, 233, 525, 40},
        {1920, 1080, 75, 41, 37, {240, 302, 1440, 486}, 108, 9, 46, 374, 844, 120},
    };
    const Color panel = sobre_negro(Color(20, 20, 20, 180));
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.sw) + "x" + std::to_string(k.sh));
        pantalla_de(k.sw, k.sh);
        tras_pases([&] { pantalla_mensaje_enhorabuena(k.nivel); }, 34, RETURN, false);
        const Rect& p = k.panel;
        // Two opposite corners and the pixels one step outside them fix the four edges of the
        // panel.
        EXPECT_EQ(display.get(p.x, p.y), panel);
        EXPECT_EQ(display.get(p.x + p.w - 1, p.y + p.h - 1), panel);
        EXPECT_EQ(display.get(p.x - 1, p.y), NEGRO);
        EXPECT_EQ(display.get(p.x, p.y - 1), NEGRO);
        EXPECT_EQ(display.get(p.x + p.w, p.y + p.h - 1), NEGRO);
        EXPECT_EQ(display.get(p.x + p.w - 1, p.y + p.h), NEGRO);

        const Color amarillo(255, 255, 0);
        const Surface t1 = render_text(fira(k.f_titulo), "¡ENHORABUENA!", amarillo);
        const Surface t2 = render_text(fira(k.f_titulo), "¡HAS SUPERADO EL NIVEL " + std::to_string(k.nivel) + "!", amarillo);
        EXPECT_EQ(distintos(t1, k.sw / 2 - t1.w() / 2, k.titulo_y, NEGRO), 0);
        // The second heading line hangs from the rendered height of the first, so a font change
        // moves it without new numbers in the table.
        EXPECT_EQ(distintos(t2, k.sw / 2 - t2.w() / 2, k.titulo_y + t1.h() + k.hueco, NEGRO), 0);

        int y = k.primera;
        for (const char* texto : {"Has completado un ciclo entero de aventura.",
                                  "Orbela está orgullosa. Bastio también.", "Prepárate para un nuevo desafío…"}) {
            SCOPED_TRACE(texto);
            const Surface linea = render_text(fira(k.f_label), texto, Color(220, 220, 220));
            EXPECT_EQ(distintos(linea, k.sw / 2 - linea.w() / 2, y, panel), 0);
            // Tops add up from line to line: rendered height plus espacio. An error in one line's
            // place therefore shows in those after it.
            y += linea.h() + k.espacio;
        }
        const Surface cont = render_text(fira(k.f_cont), "PULSA PARA CONTINUAR", Color(180, 180, 180));
        EXPECT_EQ(distintos(cont, k.sw / 2 - cont.w() / 2, k.cont_y, NEGRO), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The initials entry.

struct CasoIniciales {
    const char* que;
    std::vector<ScriptFrame> lotes;  // after the batch thrown away on entry; the last confirms
    // The letters that the entry must return once the last batch has confirmed.
    std::string letras;
};

TEST_F(Interludio, TheInitialsInputTable) {
    const Event arriba = Event::key_down(KEY_UP), abajo = Event::key_down(KEY_DOWN);
    const Event izquierda = Event::key_down(KEY_LEFT), derecha = Event::key_down(KEY_RIGHT);
    const Event ret = Event::key_down(KEY_RETURN);
    // Entry starts at AAA with the cursor on the first letter, and events act in the order they
    // come. Hat (1, 1) moves right before it steps, giving ABA and not BAA. A stick counts only
    // beyond 0.5, and a second reading beyond it steps again without a return to the centre. A
    // confirmation lets the rest of its batch act: Up, Return, Down, Left, Up gives B, back to A,
    // then B on the third letter, AAB.
    const std::vector<CasoIniciales> casos{
        {"Return at once", {RETURN}, "AAA"},
        {"Space at once", {lote({Event::key_down(KEY_SPACE)})}, "AAA"},
        {"button 0 at once", {lote({Event::joy_button(0)})}, "AAA"},
        {"button 10 at once", {lote({Event::joy_button(10)})}, "AAA"},
        {"button 15 at once", {lote({Event::joy_button(15)})}, "AAA"},
        {"Down on A gives Z", {lote({abajo}), RETURN}, "ZAA"},
        {"Up on Z gives A", {lote({abajo}), lote({arriba}), RETURN}, "AAA"},
        {"Up steps on", {lote({arriba, arriba, arriba}), RETURN}, "DAA"},
        {"Left from the first letter goes to the third", {lote({izquierda, arriba}), RETURN}, "AAB"},
        {"Right from the third letter goes to the first",
         {lote({derecha, derecha, derecha, arriba}), RETURN}, "BAA"},
        {"hat (1, 1) moves, then steps the new letter", {lote({Event::hat(1, 1)}), RETURN}, "ABA"},
        {"hat (-1, -1) from the first letter", {lote({Event::hat(-1, -1)}), RETURN}, "AAZ"},
        {"hat (0, 1) and (0, -1)", {lote({Event::hat(0, 1), Event::hat(0, 1), Event::hat(0, -1)}), RETURN}, "BAA"},
        {"hat (0, 0) does nothing", {lote({Event::hat(0, 0)}), RETURN}, "AAA"},
        {"buttons 13 and 11: left, next", {lote({Event::joy_button(13), Event::joy_button(11)}), RETURN}, "AAB"},
        {"buttons 14 and 12: right, previous", {lote({Event::joy_button(14), Event::joy_button(12)}), RETURN}, "AZA"},
        {"0.51 on axis 0 moves right, -0.51 on axis 1 steps on",
         {lote({Event::joy_axis(0, 0.51), Event::joy_axis(1, -0.51)}), RETURN}, "ABA"},
        {"-0.51 on axis 0 moves left, 0.51 on axis 1 steps back",
         {lote({Event::joy_axis(0, -0.51), Event::joy_axis(1, 0.51)}), RETURN}, "AAZ"},
        {"exactly 0.5 on axis 0 does nothing", {lote({Event::joy_axis(0, 0.5), arriba}), RETURN}, "BAA"},
        {"exactly -0.5 on axis 0 does nothing", {lote({Event::joy_axis(0, -0.5), arriba}), RETURN}, "BAA"},
        {"exactly 0.5 on axis 1 does nothing", {lote({Event::joy_axis(1, 0.5)}), RETURN}, "AAA"},
        {"exactly -0.5 on axis 1 does nothing", {lote({Event::joy_axis(1, -0.5)}), RETURN}, "AAA"},
        {"0.6 then 0.9 on axis 1 steps back twice", {lote({Event::joy_axis(1, 0.6)}), lote({Event::joy_axis(1, 0.9)}), RETURN},
         "YAA"},
        {"other axes do nothing", {lote({Event::joy_axis(2, 0.9), Event::joy_axis(3, -0.9)}), RETURN}, "AAA"},
        {"Escape, keypad Enter, letter keys and mouse buttons do nothing",
         {lote({Event::key_down(KEY_ESCAPE), Event::key_down(KEY_KP_ENTER), Event::key_down(KEY_B), Event::mouse(1),
                Event::mouse(3), Event{}}),
          RETURN},
         "AAA"},
        {"Return then Up in one batch", {lote({ret, arriba})}, "BAA"},
        {"Return then Down, Left, Up in one batch", {lote({arriba, ret, abajo, izquierda, arriba})}, "AAB"},
    };
    pantalla_de(1008, 672);
    for (const CasoIniciales& k : casos) {
        SCOPED_TRACE(k.que);
        // The empty batch in front is the one the entry throws away. Without it the case's first
        // inputs would never be read.
        std::vector<ScriptFrame> guion{ScriptFrame{}};
        guion.insert(guion.end(), k.lotes.begin(), k.lotes.end());
        script_input(guion, true);
        EXPECT_EQ(pedir_iniciales(true), k.letras);
        // An input that confirmed too early would leave batches unread. The letters alone might
        // not show it, since many cases expect AAA.
        EXPECT_EQ(script_remaining(), 0u);  // nothing but the last batch confirmed
    }
}

TEST_F(Interludio, WhatWaitsInTheQueueWhenTheInitialsOpenIsThrownAway) {
    // Each row would change the outcome if it were read: a confirmation would end the entry, steps
    // would alter the letters and the quit would end the program.
    const std::vector<Event> esperando[] = {
        {Event::key_down(KEY_RETURN)},
        {Event::key_down(KEY_UP), Event::key_down(KEY_UP), Event::key_down(KEY_SPACE)},
        {Event::joy_button(0), Event::hat(1, 1), Event::joy_axis(1, -0.9)},
        {Event::quit()},
    };
    pantalla_de(1008, 672);
    for (const auto& viejos : esperando) {
        // Only the first batch is old input. Right and Down come later and must count, so the
        // second letter goes from A to Z and the result is AZA. An Up left over from the queue
        // would have changed the first letter.
        script_input({lote(viejos), ScriptFrame{}, lote({Event::key_down(KEY_RIGHT), Event::key_down(KEY_DOWN)}), RETURN},
                     true);
        EXPECT_EQ(pedir_iniciales(), "AZA");
        EXPECT_EQ(script_remaining(), 0u);
    }
}

TEST_F(Interludio, TheInitialsLayoutAt1008x672) {
    const Color oro(255, 200, 50), gris(200, 200, 200);
    // Over black the panel's 20 shows as 20 x 230 / 255, about 18.
    const Color fondo = sobre_negro(Color(20, 20, 25, 230));
    const Surface letra_oro = render_text(fira(50), "A", oro);
    for (bool es_record : {true, false}) {
        SCOPED_TRACE(es_record ? "record" : "no record");
        pantalla_de(1008, 672);
        // The first frame, then the cursor on the second letter stepped to B.
        script_input({ScriptFrame{}, RETURN}, true);
        pedir_iniciales(es_record);
        // The cursor is shown by colour alone: its letter is gold and the other two are grey, with
        // their left edges 60 pixels apart. One step of tolerance covers rounding where the text
        // is blended over the translucent panel.
        EXPECT_EQ(distintos(letra_oro, 444, 326, fondo, 1), 0);
        EXPECT_EQ(distintos(render_text(fira(50), "A", gris), 504, 326, fondo, 1), 0);
        EXPECT_EQ(distintos(render_text(fira(50), "A", gris), 564, 326, fondo, 1), 0);

        // Right and Up share a batch, so the next frame must show both changes: the gold moves to
        // the second letter, and that letter is now B.
        script_input({ScriptFrame{}, lote({Event::key_down(KEY_RIGHT), Event::key_down(KEY_UP)}), RETURN}, true);
        EXPECT_EQ(pedir_iniciales(es_record), "ABA");
        EXPECT_EQ(distintos(render_text(fira(50), "A", gris), 444, 326, fondo, 1), 0);
        EXPECT_EQ(distintos(render_text(fira(50), "B", oro), 504, 326, fondo, 1), 0);
        EXPECT_EQ(distintos(render_text(fira(50), "A", gris), 564, 326, fondo, 1), 0);

        // The panel, 500 x 300 at (254, 186): a 3-pixel gold frame with rounded corners.
        for (auto [x, y] : {std::pair{504, 186}, {504, 188}, {254, 336}, {256, 336}, {753, 336}, {751, 336},
                            {504, 485}, {504, 483}})
            EXPECT_EQ(display.get(x, y), oro) << x << "," << y;
        // The first four points lie one pixel outside the frame. The last two, (254, 186) and
        // (753, 485), are corners of the box itself and are black because the frame is rounded
        // there.
        for (auto [x, y] : {std::pair{504, 185}, {253, 336}, {754, 336}, {504, 486}, {254, 186}, {753, 485}})
            EXPECT_EQ(display.get(x, y), NEGRO) << x << "," << y;
        // Three pixels in from each edge the panel's background begins: 186 + 3 = 189 at the top
        // and 485 - 3 = 482 at the bottom.
        for (auto [x, y] : {std::pair{504, 189}, {257, 336}, {750, 336}, {504, 482}})
            EXPECT_EQ(display.get(x, y), fondo) << x << "," << y;

        const Surface mensaje = render_text(fira(26), "INTRODUCE TUS INICIALES", oro);
        EXPECT_EQ(distintos(mensaje, 254 + 250 - mensaje.w() / 2, 186 + 30, fondo, 1), 0);

        const Surface rotulo = render_text(fira(72), "NUEVO RÉCORD", oro);
        if (es_record) {
            EXPECT_EQ(distintos(rotulo, 504 - rotulo.w() / 2, 53, NEGRO), 0);
        } else {
            // Without a record nothing may be drawn above the panel, so the 186 rows over it are
            // counted whole instead of probing where the heading would be.
            int encendidos = 0;
            for (int y = 0; y < 186; ++y)
                for (int x = 0; x < 1008; ++x) encendidos += display.get(x, y) != NEGRO;
            EXPECT_EQ(encendidos, 0);
        }
    }
}

TEST_F(Interludio, AfterAGameOverTheInitialsEnteredSignTheRecordAndAWindowCloseSignsNothing) {
    // The real initials entry is put in, so the scripted keys decide the signature that reaches
    // the table.
    pantallas.pedir_iniciales = reales.pedir_iniciales;
    nueva_partida();
    nivel = 4;
    recogedor->score = 730;
    // The empty batch is thrown away on entry. Then Down makes the first letter Z, Right moves on,
    // two Ups make C, and Return confirms ZCA.
    script_input({ScriptFrame{},
                  lote({Event::key_down(KEY_DOWN), Event::key_down(KEY_RIGHT), Event::key_down(KEY_UP),
                        Event::key_down(KEY_UP), Event::key_down(KEY_RETURN)})},
                 true);
    EXPECT_TRUE(gestionar_resultado("menu"));
    ASSERT_EQ(HIGHSCORES.size(), 1u);
    EXPECT_EQ(HIGHSCORES[0].iniciales, "ZCA");
    EXPECT_EQ(HIGHSCORES[0].puntos, 730);
    EXPECT_EQ(HIGHSCORES[0].nivel, 4);
    EXPECT_EQ(llamadas, std::vector<std::string>{"titulo"});

    // 900 beats the stored 730, so the initials are asked for again and a missing entry can only
    // come from the quit.
    nivel = 2;
    recogedor->score = 900;
    // The quit stands before the Return in the same batch. It must win over the confirmation, so
    // no second record is stored and the title is not opened again.
    script_input({ScriptFrame{}, lote({Event::key_down(KEY_UP), Event::quit(), Event::key_down(KEY_RETURN)})}, true);
    EXPECT_THROW(gestionar_resultado("menu"), ExitCalled);
    EXPECT_EQ(HIGHSCORES.size(), 1u);
    EXPECT_EQ(llamadas, std::vector<std::string>{"titulo"});
}

// ---------------------------------------------------------------------------------------------
// A window resized while a screen waits (a tiling window manager, a laptop docked): from the next
// frame on the screen is laid out for the new size, and it goes on where it was.

TEST_F(InterludioRedimensionado, AfterAResizeEachFrameIsTheOneTheScreenShowsWhenOpenedAtThatSize) {
    const Event arriba = Event::key_down(KEY_UP), abajo = Event::key_down(KEY_DOWN);
    // The screens are wrapped to return a string, so that recorrer can treat them alike. The two
    // without letters give an empty one, which compares equal in any run.
    const std::vector<Abierta> pantallas{
        {"resumen", [] { pantalla_resumen(7, 25000, 3); return std::string(); }, false, {}},
        {"enhorabuena", [] { pantalla_mensaje_enhorabuena(40); return std::string(); }, false, {}},
        // Z B A with the cursor on B before the resizes below; B stepped to C on frame 38.
        {"iniciales", [] { return pedir_iniciales(true); }, true,
         {{2, abajo}, {3, Event::key_down(KEY_RIGHT)}, {4, arriba}, {38, arriba}}},
    };
    const Tamano A{640, 360}, B{400, 300};
    struct Caso {
        const char* que;
        Tamano inicio;
        std::vector<std::pair<int, Tamano>> cambios;
        int pases;
    };
    // The sizes change in the fade, after it, and both ways. In the last case the window leaves
    // and comes back within one wait, so the size is the same at both frames and the picture must
    // still be whole. Keys set for a frame not reached are left out: a run of 11 frames ends with
    // ZBA, one of 40 with ZCA.
    const std::vector<Caso> casos{
        {"smaller from frame 11, during the fade", A, {{11, B}}, 11},
        {"smaller from frame 11, back from frame 21", A, {{11, B}, {21, A}}, 22},
        {"larger from frame 6", B, {{6, A}}, 40},
        {"smaller from frame 36, the fade over, back from frame 41", A, {{36, B}, {41, A}}, 45},
        {"1920x1080 to 800x600 from frame 36", {1920, 1080}, {{36, {800, 600}}}, 40},
        {"away and back between frames 35 and 36", A, {{36, B}, {36, A}}, 40},
    };
    for (const Abierta& p : pantallas)
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(p.nombre) + ", " + k.que);
            const Recorrido r = recorrer(p, k.inicio, k.cambios, k.pases);
            std::map<Tamano, Recorrido> sola;  // the screen opened at each size the window had
            // The reference runs get the same keys and the same number of frames with no resize.
            // Frame f of both then has the same veil and letters, and a fade or entry that started
            // again on a resize would differ.
            for (size_t f = 1; f < r.frames.size(); ++f)
                if (const Tamano t = r.frames[f].ventana; !sola.count(t)) sola[t] = recorrer(p, t, {}, k.pases);
            size_t distinto = 0;  // the first frame unlike the one of the screen opened at its size
            // Frames count from 1 and entry 0 is a filler, so distinto can use 0 for no
            // difference. The loop stops at the first frame that differs.
            for (size_t f = 1; f < r.frames.size() && !distinto; ++f)
                if (r.frames[f].imagen != sola[r.frames[f].ventana].frames[f].imagen) distinto = f;
            EXPECT_EQ(distinto, 0u) << "at " << r.frames[distinto].ventana.w << "x" << r.frames[distinto].ventana.h;
            // The letters must survive the resizes too: what the run returns is compared with a
            // run opened at the window's last size.
            EXPECT_EQ(r.letras, sola[r.frames.back().ventana].letras);
        }
}

}  // namespace
