#pragma once
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

/// Decodes sound effects on a thread of its own, in the order given, so that no frame stops to
/// decode an effect the first time it plays. An effect asked for before the thread reached it
/// is decoded at once by the asker, and one the thread is decoding is waited for: a player
/// hears every sound, at worst one decode late, never a skipped one.
class ChunkDecoder {
public:
    ChunkDecoder() = default;
    /// Stops after the file being decoded and frees every chunk that was not taken.
    ~ChunkDecoder();
    ChunkDecoder(const ChunkDecoder&) = delete;
    ChunkDecoder& operator=(const ChunkDecoder&) = delete;

    /// Starts decoding the files (once; the mixer must be open). Without a second core nothing
    /// is decoded ahead and every file is decoded when taken.
    void Start(const std::vector<std::string>& paths);
    /// True when the file was given to Start.
    bool Has(const std::string& path) const;
    /// The file's chunk, decoded by now or waited for; the caller owns it. Null, with the
    /// mixer's reason in `error`, when it does not decode. Each file is taken once.
    Mix_Chunk* Take(const std::string& path, std::string& error);

private:
    enum class State { Queued, Decoding, Done, Taken };
    struct Entry {
        State state = State::Queued;
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    std::unordered_map<std::string, Entry> m_entries;
    std::vector<std::string> m_order;
    std::thread m_worker;
    bool m_stop = false;

    void Run();
    void DecodeInOrder();
    /// Decodes the entry's file, the lock released meanwhile; it is Done after.
    void Decode(std::unique_lock<std::mutex>& lock, const std::string& path, Entry& entry);
};
