/*
 * Fills a list model with the codecs of the core. Each lUpdate makes a round trip: build() creates
 * the rows in the core thread, then the bridge brings them to the UI thread, where they replace
 * the old ones. The first lUpdate is emitted at the end of setSelf(), later ones after a
 * successful configuration. data() wraps a row in a new handle for QML.
 */
#include "PayloadTypeList.h"

#include "DownloadablePayloadTypeCore.h"
#include "PayloadTypeGui.h"
#include "model/core/CoreModel.h"
#include "model/tool/ToolModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <kestrova/call.h>
#include <kestrova/core.h>

DEFINE_ABSTRACT_OBJECT(PayloadTypeList)

QSharedPointer<PayloadTypeList> PayloadTypeList::create() {
	QSharedPointer<PayloadTypeList> list(new PayloadTypeList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	list->setSelf(list);
	return list;
}

PayloadTypeList::PayloadTypeList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(log().arg("PayloadTypeList::PayloadTypeList(QObject *)"));
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

PayloadTypeList::~PayloadTypeList() {
	Thread::mustBeInMainThread(log().arg("virtual PayloadTypeList::~PayloadTypeList()"));
}

void PayloadTypeList::setSelf(QSharedPointer<PayloadTypeList> me) {
	const auto model = CoreModel::getInstance();
	mModelConnection = SafeConnection<PayloadTypeList, CoreModel>::create(me, model);
	// Held weakly, so the lUpdate connection does not keep the bridge alive; an update that
	// arrives after its end is dropped.
	const QWeakPointer<SafeConnection<PayloadTypeList, CoreModel>> bridge = mModelConnection;
	connect(
	    this, &PayloadTypeList::lUpdate, this,
	    [bridge] {
		    const auto connection = bridge.toStrongRef();
		    if (!connection) return;
		    connection->invokeToModel([connection] {
			    const auto rows = build();
			    connection->invokeToCore([connection, rows] {
				    Thread::mustBeInMainThread(
				        connection->mCore->log().arg("void PayloadTypeList::setSelf(QSharedPointer<PayloadTypeList>)"));
				    connection->mCore->resetData<PayloadTypeCore>(rows);
			    });
		    });
	    },
	    Qt::DirectConnection);
	if (model)
		connect(
		    model.get(), &CoreModel::configuringStatus, this,
		    [this](const std::shared_ptr<kestrova::Core> &, kestrova::ConfiguringState state, const std::string &) {
			    Thread::mustBeInKestrovaThread(log().arg("configuringStatus"));
			    // This runs in the core thread, which is fine for lUpdate: its handler touches no
			    // row itself and leaves both steps to the bridge.
			    if (state == kestrova::ConfiguringState::Successful) emit lUpdate();
		    },
		    Qt::DirectConnection);
	// Comes after the connections, since an earlier signal would reach no handler and the list
	// would stay unfilled.
	emit lUpdate();
}

QList<QSharedPointer<PayloadTypeCore>> PayloadTypeList::build() {
	Thread::mustBeInKestrovaThread(QStringLiteral("[PayloadTypeList]: build"));
	// Called before the codec lists are read, so that whatever it adds to the core is included in
	// them.
	ToolModel::loadDownloadedCodecs();
	QList<QSharedPointer<PayloadTypeCore>> rows;
	const auto driver = CoreModel::getInstance();
	const auto core = driver ? driver->getCore() : nullptr;
	// Without a core the result is empty, and the reset then clears the list.
	if (!core) return rows;
	for (const auto &codec : core->getAudioPayloadTypes())
		rows.append(PayloadTypeCore::create(PayloadTypeCore::Audio, codec));
	const auto video = core->getVideoPayloadTypes();
	for (const auto &codec : video)
		rows.append(PayloadTypeCore::create(PayloadTypeCore::Video, codec));
	// A downloadable codec the core already has is not shown twice.
	for (const auto &downloadable : DownloadablePayloadTypeCore::getVideoCatalogue()) {
		// If the core reports H264 and the catalogue offers H264 and AV1, only AV1 is appended.
		const bool known = std::any_of(video.begin(), video.end(), [&](const auto &codec) {
			return UtilsBase::coreStringToAppString(codec->getMimeType()) == downloadable->getMimeType();
		});
		// The catalogue's own object is shared here, while the core's codecs get new objects at
		// every build. Those start from the core's state, so toggles not yet saved in the old rows
		// are not carried over.
		if (!known) rows.append(downloadable);
	}
	for (const auto &codec : core->getTextPayloadTypes())
		rows.append(PayloadTypeCore::create(PayloadTypeCore::Text, codec));
	return rows;
}

QVariant PayloadTypeList::data(const QModelIndex &index, int role) const {
	if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return QVariant();
	const auto codec = getAt<PayloadTypeCore>(index.row());
	// Every call allocates a new handle that belongs to the QML engine, though all handles of a
	// row share one codec.
	return codec ? QVariant::fromValue(new PayloadTypeGui(codec)) : QVariant();
}
