// What the UI-thread mirrors, lists and proxies need of the application that owns them: the
// settings mirror, the shared lists, the calls window of a call and the change of day. The
// application installs itself when it starts and takes itself out as it goes; null before,
// after, and in a process without one. UI thread.
#pragma once

#include "tool/HostSlot.h"

#include <QMetaObject>
#include <QSharedPointer>
#include <functional>

class AccountList;
class CallCore;
class CallHistoryList;
class CallList;
class ChatList;
class ConferenceInfoList;
class QObject;
class QQuickWindow;
class SettingsCore;

class CoreHost : public HostSlot<CoreHost> {
public:
	virtual ~CoreHost() = default;

	virtual QSharedPointer<SettingsCore> getSettings() const = 0;
	// The lists every page shares. A proxy that finds none makes it and hands it over.
	virtual QSharedPointer<AccountList> getAccountList() const = 0;
	virtual void setAccountList(QSharedPointer<AccountList> list) = 0;
	virtual QSharedPointer<ConferenceInfoList> getConferenceInfoList() const = 0;
	virtual void setConferenceInfoList(QSharedPointer<ConferenceInfoList> list) = 0;
	virtual QSharedPointer<CallHistoryList> getCallHistoryList() const = 0;
	virtual void setCallHistoryList(QSharedPointer<CallHistoryList> list) = 0;
	virtual QSharedPointer<ChatList> getChatList() const = 0;
	virtual QSharedPointer<CallList> getCallList() const = 0;
	// Shows the calls window on the call, made first when there is none; null when none could be.
	virtual QQuickWindow *openCallsWindow(const QSharedPointer<CallCore> &call) = 0;
	// Calls fn, in context's thread, each time a new day begins; ends with context.
	virtual QMetaObject::Connection onCurrentDateChanged(const QObject *context, std::function<void()> fn) = 0;
};
