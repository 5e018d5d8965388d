/*
 * Passes the mirror to its handle and checks the destroying thread.
 */
#include "ChatGui.h"

#include "tool/thread/Thread.h"

ChatGui::ChatGui(QSharedPointer<ChatCore> core) : QmlHandle(std::move(core)) {
}

ChatGui::~ChatGui() {
	Thread::mustBeInMainThread("~ChatGui");
}
