// The level picture painted block by block, as play reads it through copiar_vista_mapa, against
// the picture painted whole.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include "display/escenario.h"
#include "display/texturas.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "platform/hash.h"
#include "platform/random.h"

namespace {

int64_t hash_vista(const Surface& s) {
    std::string b;
    b.reserve(size_t(s.w()) * size_t(s.h()) * 4);
    for (int y = 0; y < s.h(); ++y) b.append(reinterpret_cast<const char*>(s.row(y)), size_t(s.w()) * 4);
    return keyed_hash(b);
}

// Rows of pixels that differ between two surfaces of one size.
int filas_distintas(const Surface& a, const Surface& b) {
    int n = 0;
    for (int y = 0; y < a.h(); ++y)
        if (std::memcmp(a.row(y), b.row(y), size_t(a.w()) * 4) != 0) ++n;
    return n;
}

// What a copy shows, from a dest filled with a colour no picture has: every pixel is written.
Surface vista(int w, int h, int x, int y) {
    Surface v = Surface::opaque(w, h);
    v.fill(Color(255, 0, 255));
    copiar_vista_mapa(v, x, y);
    return v;
}

// Camera positions: the corners and edges of the maze, its middle, and beyond its edges.
std::vector<std::pair<int, int>> posiciones(int W, int H) {
    return {{0, 0}, {W - 896, H - 672}, {W - 896, 0}, {0, H - 672}, {W / 2 - 448 + 5, H / 2 - 336 + 3},
            {W - 600, H - 400}, {W + 10, 0}, {137, 59}};
}

void montar(int nivel, uint64_t semilla) {
    seed_random(semilla);
    regenerar_nivel(nivel);
    preparar_escenario(MAPA, nivel);
}

class VistaMapa : public ::testing::Test {
protected:
    void TearDown() override {
        surface_mapa = Surface();
        liberar_texturas();
        preparar_escenario({}, 1);
        MAPA.clear();
        FILAS = COLS = 0;
    }
    // The whole picture as the level set-up once painted it: both textures at the maze's size,
    // then every square, with the same draws.
    static void pintar_entera(int nivel, uint64_t semilla) {
        seed_random(semilla);
        const int w = COLS * TILE_SIZE, h = FILAS * TILE_SIZE;
        surface_mapa = Surface::opaque(w, h);
        texture_suelo = Surface::opaque(w, h);
        texture_muro = Surface::opaque(w, h);
        generar_textura_suelo(nivel);
        generar_textura_muro(nivel);
        dibujar_escenario(MAPA, nivel);
        liberar_texturas();
    }
};

// Views of the whole picture of every theme (stone, brick, logs, river, planks, hospital, neon,
// bonus) and of far levels, hashed with a fixed key: the level's number, the generator's next
// number after the set-up, and the view at each of posiciones().
struct Esperado {
    int nivel, siguiente;
    int64_t vistas[8];
};
const Esperado kEsperados[] = {
    {1, 607421313, {820836138549216692ll, 5724739023763899669ll, 5724739023763899669ll, 820836138549216692ll, -860021411054864293ll, 7794181250017259752ll, -4942571175737710162ll, -3876487269745407032ll}},
    {7, 722064417, {-8899541555725348022ll, 7152380006310252633ll, 7152380006310252633ll, -8899541555725348022ll, -4197655092165814460ll, -4235367683742002112ll, -4942571175737710162ll, 7215895328486724478ll}},
    {11, 3833827, {-5881243529532247484ll, 6007375480975049683ll, 4127076050930878284ll, 3312148452487972249ll, 1093907673853773739ll, -17902762573367777ll, -4942571175737710162ll, -4888430722125394043ll}},
    {13, 740398221, {-7623145242295859347ll, 6993499570954946752ll, -4728638670881966127ll, -5389368308412755378ll, 2719121020738204554ll, 4548158284037408352ll, -4942571175737710162ll, -6507791240553441147ll}},
    {17, 300664487, {-1749189210496925572ll, -6866831983451929944ll, -3624279512415800043ll, -7328777022529498305ll, -1132778121917045351ll, 3040242241159114087ll, -4942571175737710162ll, 7691523958082027431ll}},
    {21, 1067477121, {2016191454248313481ll, 4757218439245130097ll, 8318371816019517628ll, 3466831806660716703ll, -6267495833517301448ll, -7580616824724599578ll, -4942571175737710162ll, -8078859185507210420ll}},
    {22, 79278055, {-6791343262996939001ll, 9044457773012926259ll, 2425253154360042678ll, -2963604538779601375ll, -2328566079041311267ll, 1515054357919970540ll, -4942571175737710162ll, -5815632253299880899ll}},
    {24, 683537340, {-6128009320482623037ll, -2620813376257093401ll, 395186148299988853ll, 4821698223851806316ll, 5091788096076851791ll, 4149422839868474926ll, -4942571175737710162ll, -6397471511239297554ll}},
    {27, 446217571, {-3382673976984190429ll, -8638402950605075693ll, 8728201397862533925ll, -3742679831666103074ll, -576269988440749127ll, -7322349017542653067ll, -4942571175737710162ll, -7767858316028495770ll}},
    {31, 162226355, {8409467796153503009ll, 5949617167860975162ll, 2179861181253398585ll, 1305759448353530300ll, -8132868595290022492ll, -1944186543438539247ll, -4942571175737710162ll, -2703051473785218757ll}},
    {37, 922320125, {-1287460942212126031ll, -3785046301317511033ll, 754605069332041793ll, 6290338396592918708ll, 3227453256946688116ll, 8908440309799156520ll, -4942571175737710162ll, -2917860882726407466ll}},
    {40, 726432922, {-786097751547062979ll, -1640157887593440307ll, 9119699773881664593ll, -1447995297001523714ll, -3457939616173983947ll, 9177988091622069168ll, -4942571175737710162ll, 3513555222331073876ll}},
    {62, 149886347, {-8890721860948221963ll, 7334636687815626582ll, -1857494149887254470ll, -9153796194727607365ll, 1159182378969472137ll, 3437271099259929169ll, -4942571175737710162ll, -6706182923143148382ll}},
    {99, 262667276, {7659409156776737517ll, -2358937040686347730ll, 8425546235200902592ll, 2478952659964130819ll, 7101843991369322537ll, -6909146398278451740ll, -4942571175737710162ll, -2898340754624007832ll}},
    {200, 476095956, {-6140259155064916763ll, 7259333788189698491ll, 2497099560362774413ll, 1347082103773323876ll, -4160890392981558116ll, -8835972559311133835ll, -4942571175737710162ll, -4487770412634281303ll}},
    {300, 306409873, {-5812378582829889537ll, 6265109190352450773ll, 4845983388004403086ll, 3442975448519411589ll, -6876314559421678013ll, 930801319779791745ll, -4942571175737710162ll, 6058274079494011415ll}},
    {301, 231472974, {-6739809402242476847ll, -2847126613112944985ll, -2137688204456422553ll, 2238693470747638601ll, 9056544020427652823ll, 2388480226712529169ll, -4942571175737710162ll, -3325280118954784139ll}},
};

TEST_F(VistaMapa, ViewsOfEveryThemeAndFarLevelsAreThoseOfTheWholePicture) {
    set_hash_key(0x7472757371756500ull, 0x6d656d6f72696100ull);
    for (const Esperado& k : kEsperados) {
        SCOPED_TRACE(k.nivel);
        montar(k.nivel, 1000 + uint64_t(k.nivel));
        EXPECT_EQ(rand_int(0, 1 << 30), k.siguiente);  // the same draws, in the same order
        const auto pos = posiciones(COLS * TILE_SIZE, FILAS * TILE_SIZE);
        for (size_t i = 0; i < pos.size(); ++i)
            EXPECT_EQ(hash_vista(vista(GAME_W, GAME_H, pos[i].first, pos[i].second)), k.vistas[i])
                << "at " << pos[i].first << "," << pos[i].second;
    }
}

TEST_F(VistaMapa, BlocksMatchTheWholePictureEverywhereAndAtAnySize) {
    // A level of each theme, the bonus ones and a darkened one among them; levels 21 and 23 are river.
    for (int nivel : {3, 8, 12, 19, 21, 23, 27, 33, 34, 38, 44, 46}) {
        SCOPED_TRACE(nivel);
        montar(nivel, 50 + uint64_t(nivel));
        const int despues_bloques = rand_int(0, 1 << 30);
        Surface entera;
        pintar_entera(nivel, 50 + uint64_t(nivel));
        EXPECT_EQ(rand_int(0, 1 << 30), despues_bloques);
        std::swap(entera, surface_mapa);
        const int W = entera.w(), H = entera.h();
        struct Caso {
            int w, h, x, y;
        };
        std::vector<Caso> casos;
        for (auto [x, y] : posiciones(W, H)) casos.push_back({GAME_W, GAME_H, x, y});
        // Off the top-left corner, unaligned spots, a sliver, and the whole maze at once (more
        // blocks than are kept).
        for (Caso k : {Caso{GAME_W, GAME_H, -300, -41}, Caso{GAME_W, GAME_H, 223, 225}, Caso{31, 7, 445, 447},
                       Caso{1, 1, W - 1, H - 1}, Caso{W, H, 0, 0}, Caso{W + 50, H + 9, -25, -4}})
            casos.push_back(k);
        seed_random(uint64_t(nivel));
        for (int i = 0; i < 12; ++i) casos.push_back({GAME_W, GAME_H, rand_int(-100, W - 700), rand_int(-100, H - 500)});
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + " at " + std::to_string(k.x) + "," +
                         std::to_string(k.y));
            const Surface por_bloques = vista(k.w, k.h, k.x, k.y);
            std::swap(entera, surface_mapa);
            const Surface de_entera = vista(k.w, k.h, k.x, k.y);
            std::swap(entera, surface_mapa);
            ASSERT_EQ(filas_distintas(por_bloques, de_entera), 0);
            // World pixel (x, y) lands on the dest's (0, 0), and black lies beyond the maze.
            for (auto [i, j] : {std::pair{0, 0}, {k.w - 1, k.h - 1}, {k.w / 2, k.h / 3}}) {
                const int wx = k.x + i, wy = k.y + j;
                const bool dentro = wx >= 0 && wy >= 0 && wx < W && wy < H;
                EXPECT_EQ(por_bloques.get(i, j), dentro ? entera.get(wx, wy) : NEGRO) << i << "," << j;
            }
        }
    }
}

TEST_F(VistaMapa, PartsOfATexturePaintedAloneAreThatPartOfTheWhole) {
    // Floor and every wall style, over parts on and off the blocks' corners, across several
    // blocks, and reaching past the texture's edges.
    const int w = 1000, h = 700;
    const Rect partes[] = {{0, 0, PX_BLOQUE, PX_BLOQUE}, {PX_BLOQUE, 2 * PX_BLOQUE, PX_BLOQUE, PX_BLOQUE},
                           {3, 5, 100, 60},  {220, 219, 10, 10}, {100, 200, 500, 400}, {4 * PX_BLOQUE, 3 * PX_BLOQUE, PX_BLOQUE, PX_BLOQUE},
                           {990, 695, 40, 30}};
    for (int nivel : {1, 12, 16, 26, 31}) {
        SCOPED_TRACE(nivel);
        texture_suelo = Surface::opaque(w, h);
        texture_muro = Surface::opaque(w, h);
        seed_random(7);
        generar_textura_suelo(nivel);
        generar_textura_muro(nivel);
        seed_random(7);
        TexturaSuelo suelo;
        TexturaMuro muro;
        tiradas_seguidas([&](TiradasSeguidas& t) {
            suelo = TexturaSuelo(nivel, w, h, t);
            muro = TexturaMuro(nivel, w, h, t);
        });
        for (const Rect& r : partes) {
            SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
            Surface a = Surface::opaque(r.w, r.h), b = Surface::opaque(r.w, r.h);
            suelo.pintar(a, r.x, r.y);
            muro.pintar(b, r.x, r.y);
            const int hasta_x = std::min(r.w, w - r.x), hasta_y = std::min(r.h, h - r.y);
            for (int y = 0; y < hasta_y; ++y)
                for (int x = 0; x < hasta_x; ++x) {
                    ASSERT_EQ(a.get(x, y), texture_suelo.get(r.x + x, r.y + y)) << x << "," << y;
                    ASSERT_EQ(b.get(x, y), texture_muro.get(r.x + x, r.y + y)) << x << "," << y;
                }
        }
    }
}

TEST_F(VistaMapa, AHandMadePictureIsCopiedWithItsOffsetAndANewLevelReplacesIt) {
    surface_mapa = Surface::opaque(60, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) surface_mapa.set(x, y, Color(x, y, 100));
    const Surface v = vista(20, 10, -5, -3);
    EXPECT_EQ(v.get(5, 3), Color(0, 0, 100));  // the picture's corner, shifted by the offset
    EXPECT_EQ(v.get(19, 9), Color(14, 6, 100));
    EXPECT_EQ(v.get(4, 3), NEGRO);
    EXPECT_EQ(v.get(5, 2), NEGRO);
    EXPECT_EQ(vista(20, 10, 50, 35).get(9, 4), Color(59, 39, 100));
    EXPECT_EQ(vista(20, 10, 50, 35).get(10, 4), NEGRO);

    montar(2, 3);
    EXPECT_FALSE(surface_mapa);
    EXPECT_NE(vista(20, 10, 30, 30).get(0, 0), NEGRO);  // the level's own floor or wall
    // Nothing readied: all black.
    preparar_escenario({}, 1);
    const Surface nada = vista(20, 10, 0, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(nada.get(x, y), NEGRO);
}

}  // namespace
