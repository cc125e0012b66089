#include "strategy/figures.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Wide = WideRatio::Wide;

Wide gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

std::string wideText(Wide value) {
    if (value == 0) {
        return "0";
    }
    std::string digits;
    for (; value > 0; value /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    }
    return digits;
}

Wide power10(int places) {
    Wide scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    return scale;
}

std::string withPoint(Wide scaled, int places) {
    const Wide scale = power10(places);
    std::string text = wideText(scaled / scale);
    if (places > 0) {
        std::string part = wideText(scaled % scale);
        text += '.' + std::string(static_cast<std::size_t>(places) - part.size(), '0') + part;
    }
    return text;
}

// The largest r with r * r <= n.
Wide squareRoot(Wide n) {
    auto r = static_cast<Wide>(std::sqrt(static_cast<long double>(n)));
    while (r > 0 && r * r > n) {
        --r;
    }
    while ((r + 1) * (r + 1) <= n) {
        ++r;
    }
    return r;
}

}  // namespace

std::string WideRatio::text() const {
    return wideText(numerator) + '/' + wideText(denominator);
}

std::string WideRatio::decimal(int places) const {
    const Wide scale = power10(places);
    return withPoint((numerator * scale * 2 + denominator) / (denominator * 2), places);
}

std::string WideRatio::rootDecimal(int places) const {
    // Rounded to nearest, round(y) = (floor(2y) + 1) / 2 with y the root times
    // 10^places; floor(2y) is the largest k with k^2 <= n / d * scale^2, found
    // by halving, compared in whole and remainder parts to stay in 128 bits.
    const Wide scale = power10(places) * 2;
    const Wide whole = numerator / denominator;
    const Wide scaleSquared = scale * scale;
    Wide low = squareRoot(whole) * scale;
    Wide high = (squareRoot(whole) + 1) * scale;
    while (high - low > 1) {
        const Wide mid = low + (high - low) / 2;
        const Wide square = mid * mid;
        const Wide wholePart = square / scaleSquared;
        const Wide rest = square % scaleSquared;
        const bool fits = whole != wholePart
                              ? whole > wholePart
                              : (numerator % denominator) * scaleSquared >= rest * denominator;
        (fits ? low : high) = mid;
    }
    return withPoint((low + 1) / 2, places);
}

WideRatio handVariance(std::span<const Fraction> probability, std::span<const int> pays) {
    // Every chance over one common denominator, then E[X^2] - E[X]^2 over its square.
    Wide common = 1;
    for (const Fraction& p : probability) {
        common = common / gcd(common, p.denominator()) * p.denominator();
    }
    Wide mean = 0;
    Wide square = 0;
    for (std::size_t c = 0; c < probability.size(); ++c) {
        const Wide share = probability[c].numerator() * (common / probability[c].denominator());
        mean += share * pays[c];
        square += share * pays[c] * pays[c];
    }
    WideRatio v{square * common - mean * mean, common * common};
    const Wide g = gcd(v.numerator, v.denominator);
    v.numerator /= g;
    v.denominator /= g;
    return v;
}

RuinOdds ruinOdds(std::span<const Fraction> probability, std::span<const int> pays, int units) {
    if (units < 1 || units > maxRuinUnits) {
        throw std::invalid_argument("a bankroll of 1 to 100000 bets: " + std::to_string(units));
    }
    // One hand moves the bankroll by pay - 1 bets: down one, or up by a win.
    long double lose = 0;
    std::vector<long double> up;  // up[k]: the chance of gaining k bets
    for (std::size_t c = 0; c < probability.size(); ++c) {
        const long double p = static_cast<long double>(probability[c].numerator()) /
                              static_cast<long double>(probability[c].denominator());
        if (pays[c] == 0) {
            lose += p;
        } else if (pays[c] == 1) {
            throw std::invalid_argument("a hand that pays the stake back moves nothing");
        } else {
            const auto gain = static_cast<std::size_t>(pays[c] - 1);
            up.resize(std::max(up.size(), gain + 1));
            up[gain] += p;
        }
    }
    if (lose <= 0) {
        return {};
    }
    RuinOdds odds;
    // Before doubling: with u(s) the chance of ruin from s bets, u(0) = 1 and
    // u(s) = 0 from 2 * units up; every s between gives
    //   u(s) = lose * u(s - 1) + sum of up[k] * u(s + k),
    // so u(s - 1) follows from u at s and above. Starting from u(2 units - 1)
    // = 1 and scaling at the end (the equations are linear) gives every u
    // times one factor. Going down, the ruin term grows fastest, so the
    // recurrence runs in its stable direction.
    const std::size_t target = 2 * static_cast<std::size_t>(units);
    std::vector<std::pair<std::size_t, long double>> wins;
    for (std::size_t k = 1; k < up.size(); ++k) {
        if (up[k] > 0) {
            wins.emplace_back(k, up[k]);
        }
    }
    std::vector<long double> u(target + up.size(), 0);
    u[target - 1] = 1;
    for (std::size_t s = target - 1; s >= 1; --s) {
        long double rest = u[s];
        for (const auto& [k, p] : wins) {
            rest -= p * u[s + k];
        }
        u[s - 1] = rest / lose;
        if (u[s - 1] > 1e300L) {
            for (std::size_t i = s - 1; i < target; ++i) {
                u[i] *= 1e-300L;
            }
        }
    }
    odds.beforeDoubling = u[static_cast<std::size_t>(units)] / u[0];
    // Ever: the walk steps down one bet at a time, so losing `units` bets is
    // losing one bet `units` times over, r^units with r the chance of ever
    // losing one: the least root in (0, 1] of g(r) = lose + sum of
    // up[k] * r^(k + 1) - r. g is convex with g(0) > 0 and g(1) = 0, and its
    // slope at 1 is the mean gain of a hand: a game that does not favour the
    // player is lost for sure, otherwise the root below 1 is found by halving.
    long double meanGain = -lose;
    for (std::size_t k = 1; k < up.size(); ++k) {
        meanGain += static_cast<long double>(k) * up[k];
    }
    long double r = 1;
    if (meanGain > 0) {
        long double low = 0;
        long double high = 1;
        for (int i = 0; i < 200 && low < high; ++i) {
            const long double mid = (low + high) / 2;
            long double g = lose - mid;
            long double power = mid;
            for (std::size_t k = 1; k < up.size(); ++k) {
                power *= mid;
                g += up[k] * power;
            }
            (g > 0 ? low : high) = mid;
        }
        r = (low + high) / 2;
    }
    odds.ever = std::pow(r, static_cast<long double>(units));
    return odds;
}
