// The QML view of a message's reactions ("EmojiProxy"): those whose text contains the filter
// (one emoji per tab of the reactions panel; empty for all). A reaction in a skin tone contains
// its plain emoji, so it shows under the plain emoji's tab too.
#pragma once

#include "EmojiList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"

class EmojiProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QList<Reaction> reactions READ getReactions WRITE setReactions NOTIFY reactionsChanged)
	Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterChanged)
public:
	explicit EmojiProxy(QObject *parent = nullptr);

	QList<Reaction> getReactions() const;
	void setReactions(QList<Reaction> reactions);
	QString getFilter() const;
	void setFilter(const QString &filter);

	// The text decides alone: no row limit.
	bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

signals:
	void reactionsChanged();
	void filterChanged();

private:
	QString mFilter;
	QSharedPointer<EmojiList> mList;
	DECLARE_ABSTRACT_OBJECT
};
