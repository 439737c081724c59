/*
 * Collects a response body up to the request's size limit; once over it, every later chunk is
 * refused.
 */
#include "platform/net/WebCall.h"

bool WebCall::Append(const char* data, size_t size) {
    if (m_overLimit) return false;
    if (static_cast<long long>(m_received.size() + size) > m_request.maxBytes) {
        m_overLimit = true;
        // Swapping with an empty string releases the buffer at once, which clear() need not do.
        std::string().swap(m_received);
        return false;
    }
    m_received.append(data, size);
    return true;
}
