// Announcing a new QML handle in a signal. A QML handler that takes the handle hands it to the
// engine, which owns it from then on; one that no handler took (none is connected, the handler
// ignores its argument, or its item is on its way out) has no owner and would keep its mirror for
// good, so it goes once the announcement is over.
#pragma once

#include <QJSEngine>

namespace QmlAnnouncement {
template <class Handle, class Emit> void announce(Handle *handle, Emit &&emitSignal) {
	emitSignal(handle);
	if (!qjsEngine(handle)) delete handle;
}
} // namespace QmlAnnouncement
