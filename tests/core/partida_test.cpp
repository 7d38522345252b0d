// Whole games through the real screens: level after level, and game over
// back to a new game.
#include "partida.h"
#include "sound/efectos.h"

namespace {

class PartidaEntera : public Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        pantallas.pantalla_resumen = con_return(reales.pantalla_resumen);
        pantallas.pantalla_mensaje_enhorabuena = con_return(reales.pantalla_mensaje_enhorabuena);
        script_input(frames_vacios(200000));
    }
    // The real screen, closed by a Return pressed on its first frame; play's empty frames follow.
    template <class F>
    static F con_return(F real) {
        return [real](auto... args) {
            ScriptFrame tecla;
            tecla.events = {Event::key_down(KEY_RETURN)};
            std::vector<ScriptFrame> guion(script_remaining() + 1);
            guion[0] = tecla;
            script_input(std::move(guion));
            return real(args...);
        };
    }
    // Frames until the state changes; fails past `max`.
    void hasta_que_cambie(int max = 5000) {
        const std::string antes = estado;
        for (int i = 0; i < max && estado == antes; ++i) frame_principal();
        ASSERT_NE(estado, antes) << "stuck in " << antes;
    }
};

TEST_F(PartidaEntera, LevelsFollowOneAnother) {
    iniciar_partida_en(9);
    estado = "SEMBRANDO";
    for (int n = 9; n <= 13; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(nivel, n);
        hasta_que_cambie();
        ASSERT_EQ(estado, "LIMPIANDO");
        EXPECT_FALSE(cagadas.empty());
        EXPECT_EQ(ratas.size(), n % 11 == 0 ? 0u : size_t(1 + n / 8));
        // The maze is swept but for the dropping under the collector.
        recogedor->invulnerable = 1000;
        cagadas = {{celda_de(recogedor->y, TILE_SIZE), celda_de(recogedor->x, TILE_SIZE)}};
        const int puntos = recogedor->score;
        frame_principal();
        EXPECT_EQ(recogedor->score, puntos + 10);
        EXPECT_EQ(estado, "SEMBRANDO");
    }
    EXPECT_EQ(nivel, 14);
}

TEST_F(PartidaEntera, ThreeCatchesEndTheGameAndANewOneBegins) {
    pantallas.animacion_electrocutado = reales.animacion_electrocutado;
    registrar_highscore("TOP", 100000, 30);
    nueva_partida();
    hasta_que_cambie();
    recogedor->score = 120;
    for (int vida = 3; vida >= 1; --vida) {
        ASSERT_EQ(recogedor->vidas, vida);
        recogedor->invulnerable = 0;
        ratas[0].x = recogedor->x + 1;
        ratas[0].y = recogedor->y;
        ratas[0].vel = 0;
        if (ratas.size() == 1) ratas.push_back(ratas[0]);  // one to catch, one to stay
        frame_principal();
    }
    EXPECT_EQ(llamadas, (std::vector<std::string>{"iniciales record", "titulo"}));
    ASSERT_EQ(HIGHSCORES.size(), 2u);
    EXPECT_EQ(HIGHSCORES[1].iniciales, "XYZ");
    EXPECT_GE(HIGHSCORES[1].puntos, 120);  // and any droppings taken meanwhile
    EXPECT_LE(HIGHSCORES[1].puntos, 150);
    EXPECT_EQ(HIGHSCORES[1].nivel, 1);
    EXPECT_EQ(HIGHSCORES[1].difi, "NORMAL");
    EXPECT_EQ(estado, "SEMBRANDO");
    EXPECT_EQ(recogedor->vidas, 3);
    EXPECT_EQ(recogedor->score, 0);
    EXPECT_TRUE(cagadas.empty());
    hasta_que_cambie();
    EXPECT_EQ(estado, "LIMPIANDO");
}

}  // namespace

namespace {

TEST_F(PartidaEntera, StartUpBuildsLevelOneGoesFullScreenAndHandsOverToPlay) {
    script_input(frames_vacios(30));
    EXPECT_THROW(arrancar(), ScriptExhausted);  // play went on until the script ran out
    const bool completa = fullscreen;
    const int sw = SCREEN_W, sh = SCREEN_H, pw = screen->w(), ph = screen->h();
    if (fullscreen) toggle_fullscreen();  // back to the window for the other tests
    EXPECT_TRUE(completa);
    EXPECT_EQ(sw, pw);  // the display's own size
    EXPECT_EQ(sh, ph);
    EXPECT_EQ(llamadas, (std::vector<std::string>{"splash", "titulo"}));
    EXPECT_EQ(nivel, 1);
    EXPECT_FALSE(ES_BONUS);
    EXPECT_EQ(estado, "SEMBRANDO");  // still sowing after 30 frames
    EXPECT_FALSE(cagadas.empty());
    EXPECT_GT(t_parpadeo, 0.4);
    EXPECT_LT(t_parpadeo, 0.6);
    EXPECT_TRUE(sonido_canica && sonido_metal && sonido_eructo && sonido_pum && sonido_vida_extra);
    EXPECT_TRUE(silbido_activo.load());
    EXPECT_EQ(GAME_W + HUD_W, 1008);
    EXPECT_FALSE(joystick_present());
}

}  // namespace
