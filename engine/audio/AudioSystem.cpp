/*
 * Keeps the named clips and a bounded log of plays, and in each presentation pass hands the
 * frame's scaled and real deltas to every source that still resolves. A global pause skips that
 * hand-out, so voices hold their place.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

namespace eng {

std::string AudioPlay::text() const {
    std::string s = oneShot ? "one-shot \"" : "play \"";
    s += clip + "\" " + source + " volume " + formatFloat(volume);
    if (muted) s += " muted";
    return s;
}

void AudioSystem::defineClip(std::string name, float length) {
    AudioClip c;
    c.name = name;
    // NaN compares false with everything, so length < 0 alone would let it through.
    c.length = std::isnan(length) || length < 0 ? 0.0f : length;
    clips_[std::move(name)] = std::move(c);
}

const AudioClip* AudioSystem::findClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

float AudioSystem::clipLength(std::string_view name) {
    if (const AudioClip* c = findClip(name)) return c->length;
    if (warned_.insert(std::string(name)).second)
        world_.log().warning("audio clip \"" + std::string(name) +
                             "\" is not in the clip library; it plays 0 s");
    return 0.0f;
}

void AudioSystem::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : clamp01(volume);
}

void AudioSystem::record(AudioPlay play) {
    plays_.push_back(std::move(play));
    // A loop, because playLogLimit is public and may have been lowered since the last call. A
    // limit of 0 counts as 1, so the newest play survives.
    while (plays_.size() > std::max<std::size_t>(playLogLimit, 1)) {
        plays_.pop_front();
        ++dropped_;
    }
}

void AudioSystem::add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void AudioSystem::presentation(float, float) {
    // Pruned before the pause check, so dead handles do not pile up while paused.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h.get(); });
    if (paused_) return;
    const Time& t = world_.time();
    for (auto& h : sources_)
        if (AudioSource* s = h.get()) s->advance(*this, t.scaledDeltaUs, t.realDeltaUs);
}

}  // namespace eng
