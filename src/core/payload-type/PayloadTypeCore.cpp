/*
 * Keeps a UI-side copy of one codec's properties, so the getters never have to reach into the
 * model. The copy is filled once in the core thread, and setSelf() then joins it to the model. The
 * enabled flag travels both ways: a toggle waits here until save() posts it, and a change reported
 * by the model comes back through the bridge. The other setters alter the copy alone.
 */
#include "PayloadTypeCore.h"

#include "model/payload-type/PayloadTypeModel.h"
#include "tool/UtilsBase.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QQmlEngine>

DEFINE_ABSTRACT_OBJECT(PayloadTypeCore)

QSharedPointer<PayloadTypeCore> PayloadTypeCore::create(Family family,
                                                        const std::shared_ptr<kestrova::PayloadType> &payloadType) {
	QSharedPointer<PayloadTypeCore> me(new PayloadTypeCore(family, payloadType), &ThreadHandoff::deleteLater);
	me->setSelf(me);
	if (const QCoreApplication *app = QCoreApplication::instance()) me->moveToThread(app->thread());
	return me;
}

PayloadTypeCore::PayloadTypeCore(Family family, const std::shared_ptr<kestrova::PayloadType> &payloadType)
    : mFamily(family) {
	// The model is read directly below, which is allowed only in the core's thread.
	Thread::mustBeInKestrovaThread(
	    log().arg("PayloadTypeCore::PayloadTypeCore(Family, const std::shared_ptr<kestrova::PayloadType> &)"));
	// Shared pointers decide the lifetime, so the QML engine must not delete the object.
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
	mModel = UtilsBase::makeQObject_ptr<PayloadTypeModel>(payloadType);
	mEnabled = mModel->getEnabled();
	mClockRate = mModel->getClockRate();
	mMimeType = mModel->getMimeType();
	mRecvFmtp = mModel->getRecvFmtp();
	mEncoderDescription = mModel->getEncoderDescription();
}

PayloadTypeCore::PayloadTypeCore(Family family, const QString &mimeType, const QString &encoderDescription)
    : mFamily(family), mDownloadable(true), mMimeType(mimeType), mEncoderDescription(encoderDescription) {
	QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

PayloadTypeCore::~PayloadTypeCore() {
	Thread::mustBeInMainThread(log().arg("virtual PayloadTypeCore::~PayloadTypeCore()"));
}

void PayloadTypeCore::setSelf(QSharedPointer<PayloadTypeCore> me) {
	using Bridge = SafeConnection<PayloadTypeCore, PayloadTypeModel>;
	mModelConnection = Bridge::create(me, mModel);
	// The page's toggle: kept here until saved.
	connect(
	    this, &PayloadTypeCore::setEnabled, this,
	    [this](bool data) {
		    if (data != mEnabled) {
			    // Nothing resets this flag. Switching a codec off and on again leaves it set, and
			    // save() then sends the original value.
			    mChanged = true;
			    emit changed();
		    }
		    mEnabled = data;
	    },
	    Qt::DirectConnection);
	const QWeakPointer<Bridge> weak = mModelConnection;
	connect(
	    mModel.get(), &PayloadTypeModel::enabledChanged, this,
	    [weak](bool enabled) {
		    if (const auto bridge = weak.toStrongRef())
			    bridge->invokeToCore([bridge, enabled] {
				    // Only a real difference is announced. After a toggle to false has been saved,
				    // a report of false from the model matches the field and stays silent.
				    bridge->mCore->update(bridge->mCore->mEnabled, enabled, &PayloadTypeCore::enabledChanged);
			    });
	    },
	    Qt::DirectConnection);
}

PayloadTypeCore::Family PayloadTypeCore::getFamily() const {
	return mFamily;
}

bool PayloadTypeCore::isDownloadable() const {
	return mDownloadable;
}

int PayloadTypeCore::getClockRate() const {
	return mClockRate;
}

// Like the other setters that use update(), this neither marks the codec as changed nor sends
// anything to the model.
void PayloadTypeCore::setClockRate(int clockRate) {
	update(mClockRate, clockRate, &PayloadTypeCore::clockRateChanged);
}

QString PayloadTypeCore::getRecvFmtp() const {
	return mRecvFmtp;
}

void PayloadTypeCore::setRecvFmtp(const QString &recvFmtp) {
	update(mRecvFmtp, recvFmtp, &PayloadTypeCore::recvFmtpChanged);
}

bool PayloadTypeCore::getEnabled() const {
	return mEnabled;
}

QString PayloadTypeCore::getMimeType() const {
	return mMimeType;
}

void PayloadTypeCore::setMimeType(const QString &mimeType) {
	update(mMimeType, mimeType, &PayloadTypeCore::mimeTypeChanged);
}

QString PayloadTypeCore::getEncoderDescription() const {
	return mEncoderDescription;
}

void PayloadTypeCore::setEncoderDescription(const QString &description) {
	update(mEncoderDescription, description, &PayloadTypeCore::encoderDescriptionChanged);
}

void PayloadTypeCore::save() {
	if (!mChanged || !mModelConnection) return;
	// The value is copied now and the model captured itself, so the posted step does not read this
	// object from the other thread and later toggles do not alter it.
	const bool enabled = mEnabled;
	mModelConnection->invokeToModel([model = mModelConnection->mModel, enabled] { model->setEnabled(enabled); });
}
