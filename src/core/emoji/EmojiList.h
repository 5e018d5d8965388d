// The reactions of one message (text and sender), one row each; the row is the Reaction value.
#pragma once

#include "core/chat/message/Reaction.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/AbstractListProxy.h"

#include <QSharedPointer>

class EmojiList : public AbstractListProxy<Reaction>, public AbstractObject {
	Q_OBJECT
public:
	// Lives in the application's thread.
	static QSharedPointer<EmojiList> create();

	QList<Reaction> getReactions() const;
	// One model reset, also for a list equal to the current one.
	void setReactions(QList<Reaction> reactions);

private:
	EmojiList();
	DECLARE_ABSTRACT_OBJECT
};
