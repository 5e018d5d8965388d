/*
 * Wraps either a fresh contact mirror, when QML creates the handle, or one handed in by the
 * program, and passes the mirror's isStoredChanged on as its own signal so that QML bindings
 * follow it.
 */
#include "FriendGui.h"

#include "tool/thread/Thread.h"

FriendGui::FriendGui(QObject *parent) : QmlHandle(FriendCore::create(nullptr, true, 0), MadeByQml()) {
	Thread::mustBeInMainThread("FriendGui");
	setParent(parent);
	relayIsStored();
}

FriendGui::FriendGui(QSharedPointer<FriendCore> core) : QmlHandle(std::move(core)) {
	relayIsStored();
}

FriendGui::~FriendGui() {
	Thread::mustBeInMainThread("~FriendGui");
}

// A handle without a mirror counts as not stored.
bool FriendGui::getIsStored() const {
	return getCore() && getCore()->getIsStored();
}

void FriendGui::relayIsStored() {
	if (const auto core = getCore())
		connect(core.get(), &FriendCore::isStoredChanged, this, &FriendGui::isStoredChanged);
}
