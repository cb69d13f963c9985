#pragma once

// The live results are served with what the processor has to spare. On race night the
// secretary's own work comes first: a clocking typed in while a crowd of phones reloads
// the page must not wait for them. Within the server, a change reaching every open page
// comes before another reload.

namespace zephra::live {

// Makes this process a program in the background: a session of its own, which the
// scheduler weighs behind the sessions of the desktop. For a process that serves and
// does nothing else; call it before starting any thread. Where the system refuses, the
// process stays where it was.
void becomeBackgroundProgram();

// Puts the calling thread, which serves pages, behind every other thread of its
// program: the window, the commands, and the server's own event streams. It stays so.
void servePagesLast();

} // namespace zephra::live
