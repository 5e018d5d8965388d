// The participants of one chat room as its mirror holds them, rebuilt whenever the mirror
// announces a new participant list. UI thread only: it never reaches the core.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"

#include <QSharedPointer>

class ChatCore;

class ParticipantInfoList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<ParticipantInfoList> create();
	static QSharedPointer<ParticipantInfoList> create(const QSharedPointer<ChatCore> &chatCore);
	~ParticipantInfoList() override;

	// Binds the list to a room (null: empty and unbound), even the one already bound.
	void setChatCore(const QSharedPointer<ChatCore> &chatCore);
	QSharedPointer<ChatCore> getChatCore() const;

	// Role 0: a new ParticipantGui on the row's participant (owned by the QML engine).
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lUpdateParticipants();

private:
	ParticipantInfoList();
	void reload();

	QSharedPointer<ChatCore> mChatCore;
	DECLARE_ABSTRACT_OBJECT
};
