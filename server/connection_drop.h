// Ends the connection a request came on, from inside its handler and before
// any byte of an answer went out: the client sees its connection close right
// after it sent the request, as when a server or a proxy on the way drops a
// kept-alive connection it has just read from.
#pragma once

#include <httplib.h>

namespace Velmo::Server {

// The HTTP library does not hand its handlers their socket, so it is found
// among this process's descriptors by the request's two addresses and shut
// both ways; the library's own answer then goes nowhere. False when no
// socket matched (nothing is closed then).
bool DropConnectionOf(const httplib::Request& request);

}  // namespace Velmo::Server
