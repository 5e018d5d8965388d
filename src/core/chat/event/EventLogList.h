// One chat room's history, newest entry at row 0: loaded from the core one page at a time, kept
// up to date with the events the room reports and with what happens to its messages (read,
// deleted, retracted, edited), and searched by text or message identifier with the older history
// loaded up to a hit (EventLogListSearch.cpp). Rows are entries with a message, or notices the
// history shows. UI thread; the core is read in the core thread through the bridge.
//
// A page goes on from the oldest event already looked at (a dropped notice included), so dropped
// notices and live insertions make neither gaps nor duplicates. A reload, a page, or a load up to
// a hit asked for while another runs waits for its end; a waiting reload makes waiting pages moot.
#pragma once

#include "EventLogCore.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>
#include <functional>
#include <list>
#include <memory>

class ChatCore;
class ChatGui;
class ChatModel;
class CoreModel;

namespace kestrova {
class ChatRoom;
class EventLog;
} // namespace kestrova

class EventLogList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	using EventPtr = std::shared_ptr<kestrova::EventLog>;
	using ConstEventPtr = std::shared_ptr<const kestrova::EventLog>;
	using Entries = QList<QSharedPointer<EventLogCore>>;
	// Runs in the UI thread with the list and the row of the event a search reached (-1: none).
	using Reached = std::function<void(EventLogList &, int)>;

	static QSharedPointer<EventLogList> create();
	explicit EventLogList(QObject *parent = nullptr);
	~EventLogList() override;

	void setSelf(QSharedPointer<EventLogList> me);

	void setChatCore(QSharedPointer<ChatCore> chatCore);
	void setChatGui(ChatGui *chatGui);
	// A new handle on the room (owned by the QML engine); null without one.
	ChatGui *getChat() const;
	QSharedPointer<ChatCore> getChatCore() const;

	int getDisplayItemsStep() const;
	void setDisplayItemsStep(int step);

	// The next page of older history after the last row.
	void displayMore();
	// The row of the oldest unread message among the rows; -1 for none.
	int findFirstUnreadIndex() const;
	void markIndexAsRead(int index);
	void connectItem(const QSharedPointer<EventLogCore> &entry);
	void disconnectItem(const QSharedPointer<EventLogCore> &entry);
	// The row holding the entry of that event; -1 for none.
	int findEventRow(const ConstEventPtr &event) const;

	// Searches (EventLogListSearch.cpp). The text search answers messageWithFilterFound, the
	// search by identifier foundMessagById: each with the row of the hit, loaded first when it
	// was older than the rows, or -1.
	void findChatMessageWithFilter(QString filter, int startIndex, bool forward, bool isFirstResearch);
	void findChatMessageById(const QString &messageId);
	// Loads the history from event (and up to 3 older ones) to the oldest row, then emits
	// messagesLoadedUpTo(event) and hands then the event's row.
	void loadMessagesUpTo(EventPtr event, Reached then);

	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
	QHash<int, QByteArray> roleNames() const override;

signals:
	void lUpdate();
	void modelUpdated();
	void filterChanged(QString filter);
	void eventInsertedByUser(int index);
	void messageWithFilterFound(int index);
	void foundMessagById(int index);
	void listAboutToBeReset();
	void chatGuiChanged();
	void displayItemsStepChanged();
	void messagesLoadedUpTo(std::shared_ptr<kestrova::EventLog> event);

private:
	using Bridge = SafeConnection<EventLogList, CoreModel>;

	void reload();
	void insertEvents(const Entries &entries);
	void clearRows();
	// Appends the entries whose events are not rows yet.
	void appendNew(const Entries &entries);
	// The end of a reload (with modelUpdated), page or load: the next waiting request starts.
	void finishUpdate(bool reloaded);
	// Starts a core-thread step that changes rows; false (and not updating) when the bridge
	// cannot reach the core.
	bool startUpdate(std::function<void()> work);
	// The events the next page starts from: the oldest one looked at, then the last row's.
	QList<ConstEventPtr> pageAnchors() const;
	void replaceEntry(const QSharedPointer<EventLogCore> &old, const QSharedPointer<EventLogCore> &fresh,
	                  bool isLastMessage);
	// UI thread: answers then with the event's row, loading the history up to it first when no
	// row holds it.
	void reachEvent(const EventPtr &event, Reached then);
	void answerTextSearch(int row);

	// Core thread: entries of the events kept (a message, or a notice the history shows), newest
	// first.
	static Entries buildEntries(const std::list<EventPtr> &events, const std::shared_ptr<kestrova::ChatRoom> &room);

	QString mFilter;
	QSharedPointer<ChatCore> mChatCore;
	QSharedPointer<Bridge> mBridge;
	int mDisplayItemsStep = 0;
	int mEventsBeforeFound = 3;
	QSharedPointer<EventLogCore> mLastFoundResult;
	// The oldest event a load looked at; pages go on from there.
	ConstEventPtr mOldestEvent;
	bool mReloadPending = false;
	bool mMorePending = false;
	QList<std::function<void()>> mPendingLoads;
	DECLARE_ABSTRACT_OBJECT
};
