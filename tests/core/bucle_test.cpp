/*
 * Runs the main loop one frame at a time and checks what each frame leaves in the game's globals;
 * a few tests call the camera, drawing, reset or result functions directly. A typical test sets up
 * a room, changes a few globals, scripts the input and calls frame_principal, and the clock it
 * sees is virtual. The blocking screens are the fixture's recorders, so llamadas tells which were
 * opened and in what order. Set-up order matters: sala_en_juego replaces the collector and the
 * rabbit, empties droppings and rats and sets the level, so anything a test wants different must
 * come after it.
 */
#include <cmath>
#include <numbers>
#include "core/vista.h"
#include "partida.h"

namespace {

using Bucle = Partida;

TEST_F(Bucle, FrameTimeAccumulatesAndNotesAgeInEveryState) {
    sala_en_juego(centro(5), centro(5));
    // One dropping well away from the collector keeps the level open. Sweeping the last one would
    // start the next level and change the state under test.
    cagadas = {{20, 30}};
    NOTAS.emplace_back(100, 100);
    NOTAS.emplace_back(200, 100);
    // Two updates from its end: the first takes t to 84, where the expected alpha 3 equals 255 - 3
    // * 84, and the second to 85, where the same sum gives 0.
    NOTAS[1].t = 83;
    script_input(frames_vacios(3));
    frame_principal();
    EXPECT_NEAR(dt, 0.016, 1e-9);
    EXPECT_EQ(NOTAS[0].t, 1);
    ASSERT_EQ(NOTAS.size(), 2u);
    EXPECT_EQ(NOTAS[1].alpha, 3);
    frame_principal();  // its 85th update: gone
    ASSERT_EQ(NOTAS.size(), 1u);
    EXPECT_NEAR(t_parpadeo, 0.033, 1e-9);  // frames of 16 and 17 ms: 60 of them last a second

    // While sowing too.
    nivel_real(2);
    NOTAS.emplace_back(100, 100);
    script_input(frames_vacios(1));
    frame_principal();
    EXPECT_EQ(NOTAS.back().t, 1);
}

// One frame with Right held moves the collector 5 px, from 600 to 605. A camera set before the
// step would give 600 - 448 = 152 instead of 157.
TEST_F(Bucle, TheCameraAndTheViewFollowTheStepOfTheSameFrame) {
    sala_en_juego(600, centro(5));
    cagadas = {{20, 30}, {5, 21}};  // (5, 21) lies 2 px from where the collector ends up
    // A dropping is worth 10 points, so taking one reaches exactly 20000, the score at which a new
    // collector is due its first extra life.
    recogedor->score = 19990;
    ScriptFrame derecha;
    derecha.held = {KEY_RIGHT};
    script_input({derecha});
    frame_principal();
    EXPECT_DOUBLE_EQ(recogedor->x, 605);
    EXPECT_DOUBLE_EQ(off_x, 605 - 448);
    // The extra-life text made in the step is advanced and drawn in the same frame.
    ASSERT_EQ(MENSAJES.size(), 1u);
    EXPECT_EQ(MENSAJES[0].tiempo, 1);
    // The text starts at mid-height, 336, and rises 1.2 px per update, so this value shows exactly
    // one update.
    EXPECT_DOUBLE_EQ(MENSAJES[0].y, 336 - 1.2);
}

TEST_F(Bucle, EscapeAndTheMenuResultStartANewGameAndDropTheRestOfTheFrame) {
    sala_en_juego(centro(5), centro(5));
    nivel = 22;  // a bonus level left through the pause
    ES_BONUS = true;
    // With the table empty, a score above zero makes the later check on HIGHSCORES meaningful.
    recogedor->score = 900;
    cagadas = {{20, 30}};
    NOTAS.emplace_back(100, 100);
    pausas = {"menu"};
    ScriptFrame f;
    // Had the batch gone on after the "menu" answer, the second Escape would have added another
    // "pausa" to llamadas and the quit would have thrown.
    f.events = {Event::key_down(KEY_ESCAPE), Event::key_down(KEY_ESCAPE), Event::quit()};
    script_input({f});
    EXPECT_NO_THROW(frame_principal());  // the close later in the batch is dropped
    EXPECT_EQ(llamadas, (std::vector<std::string>{"pausa", "titulo"}));
    EXPECT_TRUE(NOTAS.empty());     // cleared by the reset, and no note pass after it
    EXPECT_TRUE(HIGHSCORES.empty());  // a game left from the pause never enters the table
    EXPECT_EQ(estado, "SEMBRANDO");
    EXPECT_EQ(nivel, 1);
    EXPECT_FALSE(ES_BONUS);
    EXPECT_EQ(recogedor->score, 0);
    EXPECT_TRUE(cagadas.empty());  // the new game's sowing starts on the next frame
}

// With pausas empty the recorder answers "continuar", so both Escapes of the batch open a pause
// and the frame still reaches the note pass.
TEST_F(Bucle, PauseContinuesTheFrameAndAWindowCloseEndsTheProgram) {
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    NOTAS.emplace_back(100, 100);
    ScriptFrame f;
    f.events = {Event::key_down(KEY_ESCAPE), Event::key_down(KEY_RETURN), Event::key_down(KEY_ESCAPE)};
    script_input({f});
    frame_principal();
    EXPECT_EQ(llamadas, (std::vector<std::string>{"pausa", "pausa"}));
    EXPECT_EQ(NOTAS[0].t, 1);
    EXPECT_EQ(estado, "LIMPIANDO");

    ScriptFrame cierre;
    cierre.events = {Event::quit()};
    script_input({cierre});
    // Caught by hand rather than with EXPECT_THROW because the exit status carried by the
    // exception is checked too.
    try {
        frame_principal();
        ADD_FAILURE() << "a window close must end the program";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST_F(Bucle, TimeInBlockingScreensIsNotPlayTime) {
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    // The pause moves the virtual clock on by 5 s. That time could show up in the dt of the
    // following frame, which is why each part here runs two frames and checks dt after the second.
    pausa_ms = 5000;
    ScriptFrame esc;
    esc.events = {Event::key_down(KEY_ESCAPE)};
    script_input({esc, ScriptFrame{}});
    frame_principal();
    frame_principal();
    EXPECT_LE(dt, 0.017);

    // A level summary that takes its time.
    pantallas.pantalla_resumen = [this](int, int, int) { reloj->advance(7000); };
    // The collector stands on cell (5, 5), so the next frame sweeps the last dropping, opens the
    // summary and goes from level 2 to 3.
    cagadas = {{5, 5}};
    script_input(frames_vacios(2));
    frame_principal();
    EXPECT_EQ(nivel, 3);
    frame_principal();
    EXPECT_LE(dt, 0.017);

    // A death animation that takes its time.
    pantallas.animacion_electrocutado = [this](Recogedor& r) {
        // Besides spending time, the replacement must do what the loop expects of a survived
        // death: take a life, reset the collector and answer "continuar".
        reloj->advance(2000);
        r.vidas -= 1;
        r.reset();
        return std::string("continuar");
    };
    // The summary left the game sowing level 3, so the room is put back in play before a rat is
    // placed on the collector, whose invulnerability is 0 again.
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    rata_quieta(centro(5), centro(5));
    script_input(frames_vacios(2));
    frame_principal();
    frame_principal();
    EXPECT_LE(dt, 0.017);
}

TEST_F(Bucle, TimeAtTheTitleTheCongratulationAndTheInitialsIsNotPlayTimeEither) {
    const auto titulo = pantallas.pantalla_titulo;
    // Wraps a screen so that it takes 9 s first. The wrapped screen is captured by value, so
    // assigning the result back to the same member does not make it call itself. Returning a void
    // call is legal, so one wrapper fits screens with and without a result.
    auto lento = [this](auto pantalla) {
        return [this, pantalla](auto... args) {
            reloj->advance(9000);
            return pantalla(args...);
        };
    };
    pantallas.pantalla_titulo = lento(titulo);
    pantallas.pantalla_mensaje_enhorabuena = lento(pantallas.pantalla_mensaje_enhorabuena);
    pantallas.pedir_iniciales = lento(pantallas.pedir_iniciales);
    struct Caso {
        const char* como;
        int nivel, vidas;
        bool escape, rata;
    };
    const Caso casos[] = {{"pause, then the title", 2, 3, true, false},
                          {"congratulation", 40, 3, false, false},
                          {"initials, then the title", 2, 1, false, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.como);
        sala_en_juego(centro(5), centro(5));
        nivel = k.nivel;
        recogedor->vidas = k.vidas;
        cagadas = {{5, 5}};
        if (k.rata) rata_quieta(centro(5), centro(5));
        if (k.escape) pausas = {"menu"};
        ScriptFrame primero;
        if (k.escape) primero.events = {Event::key_down(KEY_ESCAPE)};
        script_input({primero, ScriptFrame{}});
        frame_principal();
        frame_principal();
        EXPECT_LE(dt, 0.017);
    }
}

// Each axis is decided on its own. Up to 0.2 the stick counts as resting and the hat takes over;
// beyond that the raw value passes unscaled, so -0.21 stays -0.21. The hat's y is positive upwards
// and jy downwards, hence {1, 1} gives 1, -1. In the fourth case the stick keeps x at -0.9 while
// the hat supplies y.
TEST_F(Bucle, StickDeadZoneAndDPad) {
    struct Caso {
        double ax, ay;
        std::pair<int, int> hat;
        double jx, jy;
    };
    const Caso casos[] = {{0.2, -0.2, {0, 0}, 0, 0},    {0.5, -0.21, {0, 0}, 0.5, -0.21},
                          {0.1, 0, {1, 1}, 1, -1},      {-0.9, 0, {1, -1}, -0.9, 1},
                          {0, 0, {0, 0}, 0, 0}};
    for (const Caso& k : casos) {
        ScriptFrame f;
        f.axis_x = k.ax;
        f.axis_y = k.ay;
        f.hat = k.hat;
        script_input({f}, true);
        poll_events();
        leer_mando();
        EXPECT_DOUBLE_EQ(jx, k.jx) << k.ax;
        EXPECT_DOUBLE_EQ(jy, k.jy) << k.ay;
    }
    // Without a controller the stick rests, whatever it held before.
    jx = -0.9;
    jy = 0.79;
    ScriptFrame f;
    f.axis_x = 0.9;
    script_input({f}, false);
    poll_events();
    leer_mando();
    EXPECT_EQ(jx, 0);
    EXPECT_EQ(jy, 0);
}

// The view is 896 x 672 and centres on the collector until it meets an edge. At 24 x 40 cells the
// maze is 1120 px wide, so off_x stops at 1120 - 896 = 224, and it is as tall as the view, so
// off_y stays 0. At 30 columns it is 840 px, narrower than the view, and the offset must be 0, not
// -56. At 48 x 80 the limits are 1344 and 672. Fractions survive: 500.6 - 448 = 52.6.
TEST_F(Bucle, CameraIsClampedToTheMaze) {
    struct Caso {
        int filas, cols;
        double x, y, off_x, off_y;
    };
    const Caso casos[] = {
        {24, 40, 42, 42, 0, 0},        {24, 40, 600, 42, 152, 0},      {24, 40, centro(38), 600, 224, 0},
        {24, 40, 500.6, 42, 52.6, 0},  {24, 30, 700, 300, 0, 0},       {48, 80, 2000, 700, 1344, 364},
        {48, 80, 2200, 1300, 1344, 672}, {48, 80, 300, 100, 0, 0}};
    for (const Caso& k : casos) {
        FILAS = k.filas;
        COLS = k.cols;
        recogedor.emplace();
        recogedor->x = k.x;
        recogedor->y = k.y;
        actualizar_camara();
        EXPECT_NEAR(off_x, k.off_x, 1e-9) << k.x;
        EXPECT_NEAR(off_y, k.off_y, 1e-9) << k.y;
    }
}

TEST_F(Bucle, DroppingsSitTwoPixelsPastTheCellCentreTruncated) {
    sala_en_juego(500.6, 42);
    surface_mapa.fill(Color(0, 0, 200));
    cagadas = {{1, 3}, {1, 20}};
    actualizar_camara();
    ASSERT_NEAR(off_x, 52.6, 1e-9);
    dibujar_cagadas(surface_game);
    EXPECT_EQ(surface_game.get(47, 44), MARRON);  // int(84 + 16 - 52.6)
    // The dot has radius 4: column 51 is painted and 52 is not.
    EXPECT_EQ(surface_game.get(47 + 4, 44), MARRON);
    EXPECT_NE(surface_game.get(47 + 5, 44), MARRON);

    off_x = 0;
    // The dot drawn before covers columns 43 to 51 of row 44, so without this fill it would
    // satisfy the check at (44, 44) by itself.
    surface_game.fill(NEGRO);
    cagadas = {{1, 1}};
    dibujar_cagadas(surface_game);
    EXPECT_EQ(surface_game.get(44, 44), MARRON);
    EXPECT_EQ(surface_game.get(44, 40), MARRON);
    EXPECT_NE(surface_game.get(44, 39), MARRON);
    EXPECT_NE(surface_game.get(42, 42 - 5), MARRON);
}

TEST_F(Bucle, ViewShowsTheCarrotWhileItLiesAndTheRabbitOnlyWhileSowingOrHunting) {
    // Near the top left corner the camera is clamped to 0, 0, so the world positions below are
    // also pixel positions on surface_game.
    sala_en_juego(centro(2), centro(2));
    surface_mapa.fill(Color(0, 0, 200));
    zanahoria_pos = PuntoMundo{300, 200};
    zanahoria_activa = true;
    conejo->x = 600;
    conejo->y = 400;
    auto naranja = [] { return surface_game.get(302, 204) == Color(255, 140, 0); };
    // The floor is one flat blue and nothing else is placed within 30 px of (600, 400), so another
    // colour in this box means the rabbit was drawn.
    auto hay_conejo = [] {
        for (int y = 370; y < 430; ++y)
            for (int x = 570; x < 630; ++x)
                if (surface_game.get(x, y) != Color(0, 0, 200)) return true;
        return false;
    };
    actualizar_camara();
    dibujar_vista();
    EXPECT_TRUE(naranja());
    EXPECT_FALSE(hay_conejo());
    estado = "BERSERKER";
    dibujar_vista();
    EXPECT_TRUE(hay_conejo());
    zanahoria_activa = false;
    // Passes only if the view is repainted whole, since the orange pixels of the previous call
    // would otherwise remain.
    dibujar_vista();
    EXPECT_FALSE(naranja());
}

TEST_F(Bucle, SowingLinesBlinkWithTheFrameClock) {
    struct Caso {
        double t;
        int alpha;
    };
    const double pi = std::numbers::pi;
    // The values fit 127.5 * (1 + sin(3t)) truncated: at t = 1 that is 127.5 * 1.141 = 145.5,
    // giving 145. A full blink lasts 2 * pi / 3, about 2.1 s.
    for (const Caso& k : {Caso{0, 127}, Caso{pi / 6, 255}, Caso{pi / 2, 0}, Caso{1.0, 145}})
        EXPECT_EQ(alpha_parpadeo(k.t), k.alpha) << k.t;
}

TEST_F(Bucle, PanelShowsTheBestScoreAndItsFrame) {
    struct Caso {
        int mejor_tabla;  // -1: empty table
        int score, mejor;
    };
    // The best score shown is the larger of the table's top entry and the score in play, so it
    // rises during the game: 490 against 500 shows 500, 510 shows 510.
    for (const Caso& k : {Caso{-1, 350, 350}, Caso{500, 490, 500}, Caso{500, 510, 510}}) {
        HIGHSCORES.clear();
        if (k.mejor_tabla >= 0) registrar_highscore("AAA", k.mejor_tabla, 1);
        recogedor.emplace();
        recogedor->score = k.score;
        EXPECT_EQ(mejor_puntuacion(), k.mejor);
    }

    recogedor->score = 7;
    recogedor->vidas = 4;
    nivel = 12;
    dibujar_panel();
    const Color amarillo(255, 255, 0);
    EXPECT_EQ(surface_hud.get(1, 336), amarillo);
    EXPECT_EQ(surface_hud.get(111, 336), amarillo);
    EXPECT_EQ(surface_hud.get(3, 336), Color(20, 20, 20));
    EXPECT_EQ(surface_hud.get(50, 400), NEGRO);
    // Each value ends at x 100 in its row: yellow ink within, none between it and the frame.
    for (int top : {34, 84, 134, 184}) {
        // Rightmost column with yellow ink. It stays -1 when the row is blank, which fails the
        // lower bound. The scan stops short of both sides so that the yellow frame is not taken
        // for a digit.
        int derecha = -1;
        for (int y = top; y < top + 24; ++y)
            for (int x = 8; x < 108; ++x)
                if (surface_hud.get(x, y).r > 200 && surface_hud.get(x, y).b < 60) derecha = std::max(derecha, x);
        EXPECT_GE(derecha, 90) << top;
        EXPECT_LT(derecha, 100) << top;
    }
    // Labels start at x 12 in grey.
    bool etiqueta = false;
    // Asking for blue above 90 rules out the yellow values, and the dark background fails on both
    // channels.
    for (int y = 16; y < 32; ++y)
        for (int x = 12; x < 20; ++x) etiqueta |= surface_hud.get(x, y).r > 90 && surface_hud.get(x, y).b > 90;
    EXPECT_TRUE(etiqueta);
}

// The panel is drawn again only when a number changes; whatever painted over surface_hud since
// (the death animation does) is covered by the panel on the next frame.
TEST_F(Bucle, ThePanelFollowsEveryNumberAndComesBackOverWhatPaintedOverIt) {
    // With no table the best score follows the score in play, so raising the score changes two of
    // the panel's numbers.
    HIGHSCORES.clear();
    recogedor.emplace();
    recogedor->score = 7;
    recogedor->vidas = 4;
    nivel = 12;
    dibujar_panel();
    const Surface antes = surface_hud.copy();
    auto igual_que_antes = [&] {
        for (int y = 0; y < GAME_H; ++y)
            for (int x = 0; x < HUD_W; ++x)
                if (surface_hud.get(x, y) != antes.get(x, y)) return false;
        return true;
    };
    surface_hud.fill(Color(10, 10, 200));
    dibujar_panel();
    EXPECT_TRUE(igual_que_antes());
    // Each number is changed alone and then put back. Going back must redraw as well, so a panel
    // that reacted to increases only would fail.
    for (int* valor : {&recogedor->score, &nivel, &recogedor->vidas}) {
        ++*valor;
        dibujar_panel();
        EXPECT_FALSE(igual_que_antes());
        --*valor;
        dibujar_panel();
        EXPECT_TRUE(igual_que_antes());
    }
}

TEST_F(Bucle, ResetClearsThePlayAndKeepsLevelTableAndDifficulty) {
    nueva_partida();
    nivel = 7;
    ES_BONUS = false;
    ratas_iniciales = 5;
    registrar_highscore("OLD", 1, 1);
    rata_quieta(100, 100);
    cagadas = {{1, 2}};
    NOTAS.emplace_back(1, 1);
    MENSAJES.emplace_back("x", 1, 1);
    zanahoria_activa = true;
    zanahoria_pos = PuntoMundo{1, 1};
    off_x = 5;
    off_y = 6;
    TEMBLOR_FRAMES = 9;
    // Started here so that the reset has a whistle to stop.
    arrancar_silbido();
    // The reset empties MAPA and the route but leaves acc, so until a new game is built acc still
    // describes the old maze.
    const auto acc_antes = acc;
    reset_estado_global_trusquelo();
    // After the reset there is no collector or rabbit to dereference; iniciar_partida below
    // creates both.
    EXPECT_FALSE(recogedor.has_value());
    EXPECT_FALSE(conejo.has_value());
    EXPECT_TRUE(camino_total.empty());
    EXPECT_TRUE(MAPA.empty());
    EXPECT_TRUE(ratas.empty());
    EXPECT_TRUE(cagadas.empty());
    EXPECT_TRUE(NOTAS.empty());
    EXPECT_TRUE(MENSAJES.empty());
    EXPECT_FALSE(zanahoria_activa);
    EXPECT_FALSE(zanahoria_pos.has_value());
    EXPECT_FALSE(silbido_activo.load());
    EXPECT_EQ(off_x, 0);
    EXPECT_EQ(off_y, 0);
    EXPECT_EQ(TEMBLOR_FRAMES, 0);
    EXPECT_EQ(nivel, 7);
    EXPECT_EQ(acc, acc_antes);
    EXPECT_EQ(HIGHSCORES.size(), 1u);
    EXPECT_EQ(ratas_iniciales, 5);

    EXPECT_EQ(iniciar_partida(), "SEMBRANDO");
    EXPECT_EQ(nivel, 1);
    EXPECT_FALSE(ES_BONUS);
    EXPECT_EQ(recogedor->score, 0);
    EXPECT_EQ(recogedor->vidas, 3);
    EXPECT_EQ(recogedor->siguiente_vida, 20000);
    EXPECT_EQ(recogedor->invulnerable, 60);
    EXPECT_EQ(conejo->modo, "siembra");
    // The route follows from acc alone: generating it again from the new maze's cells must give
    // the same one.
    EXPECT_EQ(camino_total, generar_camino_total(acc));
    // get_map_size gives columns first, the reverse of the row, column order used for cells.
    EXPECT_EQ(std::make_pair(COLS, FILAS), get_map_size(1));
    EXPECT_FALSE(zanahoria_activa);
}

TEST_F(Bucle, GameOverEntersTheTableOnlyForARecord) {
    // 1000 - 50 * 9 = 550 is the lowest entry of a full table. Equalling it is not a record; 560
    // is, and pushes the 550 out, so the size stays at ten. The case that changes nothing runs
    // first, so both meet the same table.
    for (int i = 0; i < 10; ++i) registrar_highscore("TOP", 1000 - 50 * i, 3);  // the tenth has 550
    struct Caso {
        int score;
        bool record;
    };
    for (const Caso& k : {Caso{550, false}, Caso{560, true}}) {
        SCOPED_TRACE(k.score);
        nueva_partida();
        recogedor->score = k.score;
        nivel = 9;
        llamadas.clear();
        EXPECT_TRUE(gestionar_resultado("menu"));
        std::vector<std::string> esperado{"titulo"};
        if (k.record) esperado.insert(esperado.begin(), "iniciales record");
        EXPECT_EQ(llamadas, esperado);
        EXPECT_EQ(HIGHSCORES.size(), 10u);
        EXPECT_EQ(HIGHSCORES.back().puntos, k.record ? 560 : 550);
        if (k.record) {
            // Level 9 in the entry shows that the score is recorded before the new game puts nivel
            // back to 1.
            EXPECT_EQ(HIGHSCORES.back(), (Highscore{"XYZ", 560, 9, "NORMAL"}));
        }
        EXPECT_EQ(estado, "SEMBRANDO");
        EXPECT_EQ(nivel, 1);
        EXPECT_EQ(recogedor->score, 0);
    }

    // "continuar" changes nothing.
    nueva_partida();
    nivel = 4;
    recogedor->score = 70;
    cagadas = {{1, 2}};
    llamadas.clear();
    // False means the game in play goes on; the "menu" cases above return true because a new one
    // has replaced it.
    EXPECT_FALSE(gestionar_resultado("continuar"));
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(nivel, 4);
    EXPECT_EQ(recogedor->score, 70);
    EXPECT_EQ(cagadas.size(), 1u);
}

}  // namespace
