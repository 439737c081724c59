/*
 * Decodes a list of sound files on a worker thread and hands out each chunk at most once. An entry
 * moves from Queued through Decoding and Done to Taken, with every change made under m_mutex.
 * Whichever thread finds an entry Queued, the worker or a caller of Take, marks it and decodes it,
 * so the two never decode the same entry twice.
 */
#include "platform/audio/ChunkDecoder.h"

#include <SDL.h>

#include "platform/core/WorkerThreads.h"

ChunkDecoder::~ChunkDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // Joins outside the lock, because the worker must lock the mutex again to finish its current
    // file, and before the loop below frees the chunks.
    if (m_worker.joinable()) m_worker.join();
    for (auto& [path, entry] : m_entries)
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
}

void ChunkDecoder::Start(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_order.empty()) return;
    for (const std::string& path : paths)
        if (m_entries.emplace(path, Entry{}).second) m_order.push_back(path);
    if (WorkerThreads::available() && !m_order.empty()) m_worker = std::thread(&ChunkDecoder::Run, this);
}

bool ChunkDecoder::Has(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    return it != m_entries.end() && it->second.state != State::Taken;
}

void ChunkDecoder::Run() {
    DecodeInOrder();
    SDL_TLSCleanup();  // the mixer's error text lives in storage SDL keeps for this thread
}

void ChunkDecoder::DecodeInOrder() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (const std::string& path : m_order) {
        if (m_stop) return;
        Entry& entry = m_entries[path];
        if (entry.state == State::Queued) Decode(lock, path, entry);
    }
}

void ChunkDecoder::Decode(std::unique_lock<std::mutex>& lock, const std::string& path, Entry& entry) {
    entry.state = State::Decoding;
    // Has and Take can proceed for other files during the slow decode; the Decoding state set
    // above keeps this entry from being picked up again.
    lock.unlock();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    const std::string error = chunk ? std::string() : Mix_GetError();  // the error text is per thread
    lock.lock();
    entry.chunk = chunk;
    entry.error = error;
    entry.state = State::Done;
    m_done.notify_all();
}

Mix_Chunk* ChunkDecoder::Take(const std::string& path, std::string& error) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    if (it == m_entries.end() || it->second.state == State::Taken) {
        error = "not decoded ahead";
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.state == State::Queued) Decode(lock, path, entry);
    m_done.wait(lock, [&entry] { return entry.state == State::Done; });
    entry.state = State::Taken;
    error = entry.error;
    // Leaves null behind, so the destructor does not free a chunk that the caller now owns.
    return std::exchange(entry.chunk, nullptr);
}
