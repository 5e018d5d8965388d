// A QML item that shows one video source: the local camera preview, the remote video of a call,
// the video of a conference participant's device or the video of a file the sound player plays.
// The telephony core creates the renderer for the source (on the core thread); the item hands it
// to the scene graph and tells the source to draw into it. Without one the item draws the empty
// CameraDummy, reports itself not ready and asks QML, a second later, to build a new item (the
// preview only when its call connects, a call's remote video only when the call's state or the
// remote video changes).
//
// Threads: createRenderer() runs on the scene graph's render thread (while the UI thread waits
// in the synchronisation) and blocks on the core thread; everything else runs on the UI thread.
// The preview's attach and switch block the UI thread on the core thread; the other attaches
// are queued. What the core thread needs of the source (the call's, device's or player's model)
// is taken before the hand-over, so the core thread never reads a UI object.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"

#include <QPointer>
#include <QQuickFramebufferObject>
#include <QTimer>
#include <memory>

class CallGui;
class CallModel;
class ParticipantDeviceGui;
class ParticipantDeviceModel;
class SoundPlayerGui;
class SoundPlayerModel;

class CameraGui : public QQuickFramebufferObject, public AbstractObject {
	Q_OBJECT
	Q_MOC_INCLUDE("core/call/CallGui.h")
	Q_MOC_INCLUDE("core/participant/ParticipantDeviceGui.h")
	Q_MOC_INCLUDE("core/player/SoundPlayerGui.h")
	Q_PROPERTY(CallGui *call READ getCallGui WRITE setCallGui NOTIFY callGuiChanged)
	Q_PROPERTY(ParticipantDeviceGui *participantDevice READ getParticipantDeviceGui WRITE setParticipantDeviceGui NOTIFY
	               participantDeviceGuiChanged)
	Q_PROPERTY(bool isPreview READ getIsPreview WRITE setIsPreview NOTIFY isPreviewChanged)
	Q_PROPERTY(bool isReady READ getIsReady WRITE setIsReady NOTIFY isReadyChanged)
	Q_PROPERTY(SoundPlayerGui *player READ getPlayerGui WRITE setPlayerGui NOTIFY playerGuiChanged)
	Q_PROPERTY(QString qmlName READ getQmlName WRITE setQmlName NOTIFY qmlNameChanged)
public:
	// Where the renderer is attached; the numbers appear in log lines.
	enum class WindowIdLocation { None = -1, CorePreview = 0, Call = 1, ParticipantDevice = 2, Player = 3 };

	explicit CameraGui(QQuickItem *parent = nullptr);
	~CameraGui() override;

	// Render thread: a renderer from the current source, else a CameraDummy; owned by the caller
	// (the scene graph). Blocks until the core thread has made it.
	Renderer *createRenderer() const override;

	// Detaches the current source from any renderer.
	Q_INVOKABLE void resetWindowId();

	CallGui *getCallGui() const;
	void setCallGui(CallGui *callGui);
	ParticipantDeviceGui *getParticipantDeviceGui() const;
	void setParticipantDeviceGui(ParticipantDeviceGui *participantDeviceGui);
	SoundPlayerGui *getPlayerGui() const;
	void setPlayerGui(SoundPlayerGui *playerGui);
	bool getIsPreview() const;
	void setIsPreview(bool isPreview);
	bool getIsReady() const;
	void setIsReady(bool isReady);
	QString getQmlName() const;
	void setQmlName(const QString &name);
	WindowIdLocation getSourceLocation() const;

	// Attaches a renderer (null detaches) to the current source, or the stored one again.
	void updateSDKRenderer(Renderer *renderer);
	void updateSDKRenderer();
	// Takes the renderer last created for this item and attaches it.
	void refreshLastRenderer();
	// Chooses the source from the player, the preview flag, the call and the device.
	void updateWindowIdLocation();
	// Detaches the old source, then attaches the stored renderer to the new one.
	void setWindowIdLocation(WindowIdLocation location);
	// Only store or clear the renderer pointer.
	void setRenderer(Renderer *renderer);
	void clearRenderer();

signals:
	void requestNewRenderer();
	void isReadyChanged(bool isReady);
	void callGuiChanged(CallGui *callGui);
	void isPreviewChanged(bool isPreview);
	void participantDeviceGuiChanged(ParticipantDeviceGui *participantDeviceGui);
	void playerGuiChanged(SoundPlayerGui *playerGui);
	void videoDefinitionChanged();
	void qmlNameChanged();

private:
	// What the core thread needs of the source, taken on the item's side.
	struct Source {
		WindowIdLocation location = WindowIdLocation::None;
		std::shared_ptr<CallModel> call;
		std::shared_ptr<ParticipantDeviceModel> device;
		std::shared_ptr<SoundPlayerModel> player;
		QString qmlName;
	};
	Source currentSource() const;
	// Core thread.
	static Renderer *createFromSource(const Source &source);
	static void attachToSource(const Source &source, Renderer *renderer);

	// Timer targets: set isReady to true or false.
	void isReady();
	void isNotReady();
	void callStateChanged(KestrovaEnums::CallState state);
	void remoteVideoEnabledChanged(bool enabled);
	// Asks QML for a new item when the call's video has been given the dummy.
	void requestRendererOfCall(const char *reason);
	// The player object went away.
	void removePlayerGui();
	// The player's model was replaced.
	void onPlayerRebuilt();
	QString logLine(const QString &message) const;

	bool mIsPreview = false;
	bool mIsReady = false;
	// Given the dummy, not asked again yet.
	bool mWithoutRenderer = false;
	QTimer mRefreshTimer;
	// Not owned; QML may let them go while the item still names them.
	QPointer<CallGui> mCallGui;
	QPointer<ParticipantDeviceGui> mParticipantDeviceGui;
	QPointer<SoundPlayerGui> mPlayerGui;
	QMetaObject::Connection mCallStateConnection;
	QMetaObject::Connection mCallVideoConnection;
	QMetaObject::Connection mPlayerDestroyedConnection;
	QMetaObject::Connection mPlayerRebuiltConnection;
	// Owned by the scene graph.
	Renderer *mRenderer = nullptr;
	WindowIdLocation mSourceLocation = WindowIdLocation::None;
	QString mQmlName;
	DECLARE_ABSTRACT_OBJECT
};
