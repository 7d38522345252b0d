/*
 * Searches outward from the start, cheapest estimate first, keeping the best step count and the
 * predecessor of each cell reached, then follows the predecessors back from the goal. A cell is
 * queued again when a shorter way turns up; its older entry improves nothing when popped.
 */
#include "maze/a_star.h"
#include "maze/mapa.h"
#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <vector>

std::optional<Camino> a_star(const Mapa& mapa, Celda start, Celda goal) {
    const int rows = static_cast<int>(mapa.size());
    const int cols = rows > 0 ? static_cast<int>(mapa[0].size()) : 0;
    const auto h = [](Celda a, Celda b) { return manhattan(a, b); };

    // (priority, row, column), smallest first: the whole order, so the queue's layout never matters.
    using Entrada = std::tuple<int, int, int>;
    std::priority_queue<Entrada, std::vector<Entrada>, std::greater<Entrada>> open_set;
    std::unordered_map<Celda, int> g{{start, 0}};
    std::unordered_map<Celda, Celda> came_from;
    open_set.push({0, start.f, start.c});

    while (!open_set.empty()) {
        const auto [prioridad, f, c] = open_set.top();
        open_set.pop();
        (void)prioridad;
        Celda current{f, c};
        if (current == goal) {
            Camino path;
            // The start never gets a predecessor, since no step count beats its 0, so the walk
            // back ends there and leaves it out.
            for (auto it = came_from.find(current); it != came_from.end(); it = came_from.find(current)) {
                path.push_back(current);
                current = it->second;
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        const int tentative = g[current] + 1;
        for (const Celda nxt : vecinos(current)) {
            // Bounds come before the grid read. A walled goal is never queued, so the queue runs
            // dry.
            if (nxt.f < 0 || nxt.f >= rows || nxt.c < 0 || nxt.c >= cols || mapa[nxt.f][nxt.c] != 0) continue;
            auto it = g.find(nxt);
            if (it != g.end() && tentative >= it->second) continue;
            g[nxt] = tentative;
            came_from[nxt] = current;
            // From (1,1) to (1,4), cell (1,2) gets 1 + 2 = 3 and (2,1) gets 1 + 4 = 5.
            open_set.push({tentative + h(nxt, goal), nxt.f, nxt.c});
        }
    }
    return std::nullopt;
}
