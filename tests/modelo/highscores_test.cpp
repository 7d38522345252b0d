/*
 * Checks the top-ten table: who gets in, where an entry lands, which one drops out and which
 * difficulty it records. registrar_highscore works on the global HIGHSCORES and reads the global
 * MODO_RECORD, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>
#include <string>
#include "modelo/config.h"
#include "modelo/highscores.h"

namespace {

class Tabla : public ::testing::Test {
protected:
    void SetUp() override {
        HIGHSCORES.clear();
        MODO_RECORD = "NORMAL";
    }
    void TearDown() override { HIGHSCORES.clear(); MODO_RECORD = "NORMAL"; }
    // A full table whose tenth entry, "ULT", has `ultimo` points.
    void llenar(int ultimo) {
        // With ultimo = 500 the nine scores run from 1400 for "A" down to 600 for "I", so any
        // score between 501 and 599 lands last.
        for (int i = 0; i < 9; ++i) registrar_highscore(std::string(1, char('A' + i)), ultimo + 100 * (9 - i), i + 1);
        registrar_highscore("ULT", ultimo, 1);
        ASSERT_EQ(HIGHSCORES.size(), 10u);
        ASSERT_EQ(HIGHSCORES.back().iniciales, "ULT");
    }
};

TEST_F(Tabla, EmptyAndShortTablesTakeEveryScore) {
    EXPECT_TRUE(es_record_top10(0));
    registrar_highscore("ABC", 0, 3);
    ASSERT_EQ(HIGHSCORES.size(), 1u);
    EXPECT_EQ(HIGHSCORES[0], (Highscore{"ABC", 0, 3, "NORMAL"}));

    for (int i = 0; i < 8; ++i) registrar_highscore("BBB", 1000 + i, 2);
    ASSERT_EQ(HIGHSCORES.size(), 9u);
    // Nine entries: a score below all of them still enters, as the tenth.
    EXPECT_TRUE(es_record_top10(0));
    // This ties with "ABC" at 0 and goes behind it, as the later arrival.
    registrar_highscore("LOW", 0, 1);
    ASSERT_EQ(HIGHSCORES.size(), 10u);
    EXPECT_EQ(HIGHSCORES.back().iniciales, "LOW");
    EXPECT_EQ(HIGHSCORES.front().puntos, 1007);
}

TEST_F(Tabla, AFullTableNeedsMoreThanItsLastEntry) {
    llenar(500);
    EXPECT_FALSE(es_record_top10(500));
    EXPECT_FALSE(es_record_top10(0));
    EXPECT_TRUE(es_record_top10(510));
    registrar_highscore("NEW", 510, 4);
    ASSERT_EQ(HIGHSCORES.size(), 10u);
    // 510 beats the tenth entry's 500 but not the ninth's 600, so the newcomer takes the last
    // place and "ULT" drops out.
    EXPECT_EQ(HIGHSCORES.back(), (Highscore{"NEW", 510, 4, "NORMAL"}));
    for (const Highscore& h : HIGHSCORES) EXPECT_NE(h.iniciales, "ULT");
}

TEST_F(Tabla, EqualScoresKeepTheOlderEntryAhead) {
    registrar_highscore("UNO", 300, 1);
    registrar_highscore("TOP", 900, 1);
    registrar_highscore("DOS", 300, 2);
    registrar_highscore("TRE", 300, 3);
    ASSERT_EQ(HIGHSCORES.size(), 4u);
    const char* orden[] = {"TOP", "UNO", "DOS", "TRE"};
    // Three entries share 300 points and must keep the order in which they were registered,
    // whatever came between them.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(HIGHSCORES[i].iniciales, orden[i]) << i;
}

TEST_F(Tabla, TheDifficultyIsTheOneTheGameWasPlayedAt) {
    MODO_RECORD = "EXTREMO";
    registrar_highscore("EXT", 100, 9);
    MODO_RECORD = "FÁCIL";  // chosen right after for the next game
    // The entry holds its own copy of the difficulty, so changing MODO_RECORD later leaves it
    // alone.
    EXPECT_EQ(HIGHSCORES[0].difi, "EXTREMO");
    registrar_highscore("FAC", 50, 2);
    EXPECT_EQ(HIGHSCORES[1].difi, "FÁCIL");
}

}  // namespace
