/*
 * Asks the operating system for its interface addresses through getifaddrs, turns each into a
 * small record and applies one rule to the list. Read gathers and FromInterfaces decides, so the
 * rule also runs on a list built by hand. An empty list or a failed query counts as not reachable.
 */
#include "engine/platform/network/SystemReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

NetworkReachability SystemReachability::FromInterfaces(const std::vector<Interface>& interfaces) {
    for (const Interface& i : interfaces)
        if (i.up && !i.loopback && i.hasAddress) return NetworkReachability::ViaLocalArea;
    return NetworkReachability::NotReachable;
}

NetworkReachability SystemReachability::Read() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    std::vector<Interface> interfaces;
    // The list has one entry per address, so an interface with IPv4 and IPv6 appears more than
    // once; a single qualifying entry is enough.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        Interface i;
        // IFF_UP alone only means enabled: an interface with its cable pulled can be up without
        // running.
        i.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        if (a->ifa_addr->sa_family == AF_INET) {
            i.hasAddress = true;
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            const auto* six = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            i.hasAddress = !IN6_IS_ADDR_LINKLOCAL(&six->sin6_addr);
        }
        interfaces.push_back(i);
    }
    freeifaddrs(list);
    return FromInterfaces(interfaces);
}

}  // namespace engine
