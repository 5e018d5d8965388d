// Every codec of the core for the settings pages: audio, then video, then the downloadable video
// codecs the core does not have, then text, each in the core's order. Rebuilt whole on request
// and after a successful remote configuration.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"
#include "tool/thread/SafeConnection.h"

#include <QSharedPointer>

class CoreModel;
class PayloadTypeCore;

class PayloadTypeList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	// A list in the UI thread, wired and filling.
	static QSharedPointer<PayloadTypeList> create();
	explicit PayloadTypeList(QObject *parent = nullptr);
	~PayloadTypeList() override;
	void setSelf(QSharedPointer<PayloadTypeList> me);

	// Role 0: a new handle of the row's codec.
	QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
	void lUpdate();

private:
	// Core thread.
	static QList<QSharedPointer<PayloadTypeCore>> build();

	QSharedPointer<SafeConnection<PayloadTypeList, CoreModel>> mModelConnection;
	DECLARE_ABSTRACT_OBJECT
};
