/*
 * Answers whether a network is available, from the override if one is set, else by scanning the
 * interface list.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace {

std::optional<bool> s_override;

}  // namespace

bool Reachability::IsReachable() { return s_override ? *s_override : ReadInterfaces(); }

void Reachability::SetOverride(std::optional<bool> reachable) { s_override = reachable; }

bool Reachability::ReadInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // An entry may have no address, so ifa_addr is tested too; the loop ends at the first
        // match.
        up = a->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}
