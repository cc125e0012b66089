#include "screen/linux/key_decoder.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "screen/machine/keys.hpp"

namespace {

Instant after(Instant t, Instant wait) {
    constexpr Instant latest = std::numeric_limits<Instant>::max();
    return t > latest - wait ? latest : t + wait;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Instant now) {
    // A sequence left unfinished for the whole timeout is over, whatever comes now.
    if (timedOut(now)) {
        decode(true);
    }
    if (bytes.empty()) {
        return;
    }
    const bool fresh = pending_.empty() && swallow_ == Swallow::nothing;
    pending_.append(bytes);
    lastByteAt_ = now;
    decode(false);
    if (fresh) {
        heldSince_ = now;
    }
}

std::optional<std::string> KeyDecoder::next(Instant now) {
    if (timedOut(now)) {
        decode(true);
    }
    if (ready_.empty()) {
        return std::nullopt;
    }
    std::string key = std::move(ready_.front());
    ready_.pop_front();
    return key;
}

std::optional<Instant> KeyDecoder::deadline() const {
    // A string or sequence being passed over gives no key when it times out.
    if (pending_.empty() || swallow_ != Swallow::nothing) {
        return std::nullopt;
    }
    return releaseAt();
}

void KeyDecoder::addSequence(std::string sequence, std::string key) {
    grammar_.addSequence(std::move(sequence), std::move(key));
}

void KeyDecoder::addFunctionKeys(const std::function<std::string(const std::string&)>& capability) {
    for (int n = 1; n <= 10; ++n) {
        std::string sequence = capability("kf" + std::to_string(n));
        if (!sequence.empty()) {
            addSequence(std::move(sequence), keys::function(n));
        }
    }
}

bool KeyDecoder::timedOut(Instant now) const {
    return (!pending_.empty() || swallow_ != Swallow::nothing) && now >= releaseAt();
}

Instant KeyDecoder::releaseAt() const {
    const Instant quick = after(lastByteAt_, escWait_);
    // A sequence's bytes never wait less than a lone Esc's.
    const Instant sequence = after(lastByteAt_, std::max(sequenceWait, escWait_));
    const Instant reply = after(heldSince_, reportWait);
    if (swallow_ != Swallow::nothing) {
        // An Esc at the end may be ST's or a key's: only the quick wait.
        const bool endsInEsc = !pending_.empty() && pending_.back() == '\x1b';
        return endsInEsc ? quick : std::max(quick, reply);
    }
    switch (KeyGrammar::waitFor(pending_)) {
        case KeyGrammar::Wait::sequence:
            return sequence;
        case KeyGrammar::Wait::reply:
            return std::max(quick, reply);
        case KeyGrammar::Wait::key:
            break;
    }
    return quick;
}

void KeyDecoder::decode(bool timedOut) {
    std::size_t pos = 0;
    bool ended = false;  // something held is over: what follows is newer
    while (pos < pending_.size()) {
        const std::string_view rest = std::string_view(pending_).substr(pos);
        if (swallow_ != Swallow::nothing) {
            const KeyGrammar::Extent end = KeyGrammar::swallowed(swallow_, rest);
            pos += end.length;
            if (!end.over) {
                break;
            }
            swallow_ = Swallow::nothing;
            ended = true;
            continue;
        }
        KeyGrammar::Read s = grammar_.read(rest, timedOut);
        if (s.unfinished) {
            break;
        }
        pos += s.length;
        if (!s.key.empty()) {
            if (ready_.size() == typeAhead) {
                ready_.pop_front();
            }
            ready_.push_back(std::move(s.key));
        }
        swallow_ = s.then;
        // A string or sequence swallowed from here on began with this step.
        if (s.then == Swallow::nothing) {
            ended = true;
        }
    }
    pending_.erase(0, pos);
    if (ended) {
        heldSince_ = lastByteAt_;
    }
    // Cut short: what is left of the string (an Esc that might have begun
    // its end) goes with it.
    if (timedOut && swallow_ != Swallow::nothing) {
        pending_.clear();
        swallow_ = Swallow::nothing;
    }
}
