// The QML view of one chat room's history ("EventLogProxy"): owns its EventLogList and shows
// every row in the list's order (newest first), hands its page size to the list, and turns the
// list's results (search hits, a message found by identifier, the user's own new message) into
// its rows. maxDisplayItems records how far QML was asked to show; it hides no row.
#pragma once

#include "EventLogList.h"
#include "tool/AbstractObject.h"

#include <QSortFilterProxyModel>

class ChatGui;
class EventLogGui;

class EventLogProxy : public QSortFilterProxyModel, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/chat/ChatGui.h")
	Q_MOC_INCLUDE("core/chat/event/EventLogGui.h")
	Q_PROPERTY(int count READ getCount NOTIFY countChanged)
	Q_PROPERTY(ChatGui *chatGui READ getChatGui WRITE setChatGui NOTIFY chatGuiChanged)
	Q_PROPERTY(int initialDisplayItems READ getInitialDisplayItems WRITE setInitialDisplayItems NOTIFY
	               initialDisplayItemsChanged)
	Q_PROPERTY(int maxDisplayItems READ getMaxDisplayItems WRITE setMaxDisplayItems NOTIFY maxDisplayItemsChanged)
	Q_PROPERTY(int displayItemsStep READ getDisplayItemsStep WRITE setDisplayItemsStep NOTIFY displayItemsStepChanged)
	Q_PROPERTY(QString filterText READ getFilterText WRITE setFilterText NOTIFY filterTextChanged)
public:
	explicit EventLogProxy(QObject *parent = nullptr);
	~EventLogProxy() override;

	void setSourceModel(QAbstractItemModel *model) override;
	virtual int getCount() const;

	// A new handle on the room shown (owned by the QML engine); null without one.
	ChatGui *getChatGui() const;
	void setChatGui(ChatGui *chatGui);
	int getInitialDisplayItems() const;
	void setInitialDisplayItems(int initialDisplayItems);
	int getMaxDisplayItems() const;
	void setMaxDisplayItems(int maxDisplayItems);
	int getDisplayItemsStep() const;
	void setDisplayItemsStep(int displayItemsStep);
	QString getFilterText() const;
	void setFilterText(const QString &filterText);
	EventLogList *getList() const;

	Q_INVOKABLE void displayMore();
	Q_INVOKABLE void loadUntil(int index);
	Q_INVOKABLE EventLogGui *getEventAtIndex(int i);
	// The proxy row of the oldest unread message; 0 when none is loaded.
	Q_INVOKABLE int findFirstUnreadIndex();
	Q_INVOKABLE void markIndexAsRead(int proxyIndex);
	Q_INVOKABLE void findIndexCorrespondingToFilter(int startIndex, bool forward = true, bool isFirstResearch = true);
	Q_INVOKABLE void findChatMessageById(QString messageId);

	QSharedPointer<EventLogCore> getEventCoreAtIndex(int i) const;
	QSharedPointer<EventLogCore> getAt(int i) const;

signals:
	void eventInsertedByUser(int index);
	void indexWithFilterFound(int index);
	void foundMessagById(int index);
	void chatGuiChanged();
	void chatAboutToChange();
	void countChanged();
	void initialDisplayItemsChanged();
	void maxDisplayItemsChanged();
	void displayItemsStepChanged();
	void filterTextChanged();
	void modelUpdated();

private:
	// The proxy row of a list row; -1 for -1.
	int proxyRow(int listRow) const;
	// Raises maxDisplayItems past a row QML is about to show.
	void showRow(int proxyRow);
	void setStepFromMax(int max);

	QSharedPointer<EventLogList> mList;
	QList<QMetaObject::Connection> mListConnections;
	int mInitialDisplayItems = -1;
	int mMaxDisplayItems = -1;
	int mDisplayItemsStep = 5;
	QString mFilterText;
	DECLARE_ABSTRACT_OBJECT
};
