/*
 * Pins down values that other code relies on: sizes and whistle notes derived from base constants,
 * the bonus-level rule, the theme table, and file paths resolved beside the executable. The tests
 * read constants and one global flag, and the path test alone changes process state, which it puts
 * back.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "modelo/config.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"

TEST(Configuracion, DerivedSizesAndWhistleValues) {
    EXPECT_EQ(GAME_W, 896);
    EXPECT_EQ(GAME_H, 672);
    EXPECT_EQ(ANCHO_VISIBLE, 896);
    EXPECT_EQ(ALTO_VISIBLE, 672);
    EXPECT_EQ(TEMPO_DELAY, 125);
    ASSERT_EQ(PENTA_EXT.size(), 10u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(PENTA_EXT[i], PENTA[i]);
        // The upper five notes repeat the lower five an octave higher, at double the frequency:
        // 261.63 becomes 523.26.
        EXPECT_DOUBLE_EQ(PENTA_EXT[i + 5], PENTA[i] * 2);
    }
    EXPECT_DOUBLE_EQ(PENTA_EXT[5], 523.26);
}

TEST(Configuracion, BonusLevelsAreMultiplesOfEleven) {
    EXPECT_FALSE(ES_BONUS);
    for (int n : {1, 10, 12, 21, 23, 109, 111}) EXPECT_FALSE(es_bonus(n)) << n;
    for (int n : {11, 22, 33, 110, 440}) EXPECT_TRUE(es_bonus(n)) << n;
}

TEST(Configuracion, ThemeTableHasNineEntriesBonusLast) {
    ASSERT_EQ(TEMAS.size(), 9u);
    EXPECT_EQ(std::string(TEMAS[7].tipo), "neon");
    EXPECT_EQ(TEMAS[8].suelo, Color(95, 110, 125));
    EXPECT_EQ(MENSAJES_BOOM[4], "¡AY, QUE ME HAN PARTÍO EL ALMA!");
}

TEST(RecursosTest, PathIsBesideTheExecutableWhateverTheWorkingDirectory) {
    namespace fs = std::filesystem;
    auto exe_dir = fs::canonical("/proc/self/exe").parent_path();
    auto before = fs::current_path();
    // Moving away shows that the path does not depend on the working directory; it is restored
    // below for later tests.
    fs::current_path("/tmp");
    EXPECT_EQ(fs::path(resource_path("logotipo.png")), exe_dir / "logotipo.png");
    fs::current_path(before);
    // A missing file still gets a path; only its loader fails.
    EXPECT_EQ(fs::path(resource_path("no-such-file.mp3")), exe_dir / "no-such-file.mp3");
    EXPECT_TRUE(fs::exists(resource_path("Nunito-Black.ttf")));
}
