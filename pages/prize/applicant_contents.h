// The parts of the prize-winner form "real_event_application/index" besides
// the input (applicant_form_content.h): the base every content derives
// from, the header that shows the prize and the application period, a
// field's warning beside it, the confirmation, the finished and expired
// contents.
#pragma once

#include <string>

#include "app/navigation/prize_page_params.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"

namespace Velmo::App {
class DateTimePicker;
}
namespace Velmo::API {
struct PersonalConfirmPost;
}

namespace Velmo::Pages::Prize {

class GoodsApplicationFormScene;
using ContentType = App::GoodsApplicationFormSceneParam::ContentType;

// Whether now lies in the application term of the lottery's row (both
// ends included, a bound that does not read is open).
bool LotteryInTerm(std::int32_t lotteryId);
// Every field of the record into a confirm or register post.
void RecordToPost(const Logic::EventRegistryInformation& record, API::PersonalConfirmPost& post);

struct ApplicantContentParam {
  Engine::Handle<GoodsApplicationFormScene> applicantScene;
};

// A field's warning: the object shown while the field is wanting and the
// message it says.
class InfoInputValidationWrapper : public Engine::ComponentBase<InfoInputValidationWrapper> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    InputField.Remap(map);
    Picker.Remap(map);
    WarningObj.Remap(map);
    WarningText.Remap(map);
  }

  void Show(const std::string& message);
  void Hide();
  bool IsShown() const;
  std::string Message() const;

  Engine::Handle<Engine::InputField> InputField;
  Engine::Handle<App::DateTimePicker> Picker;  // the birthday field's
  Engine::Handle<Engine::GameObject> WarningObj;
  Engine::Handle<Engine::Text> WarningText;
};

// The header of every content: the prize and the application period.
class FormHeader : public Engine::ComponentBase<FormHeader> {
 public:
  static constexpr const char* HEADER_IMG_NAME = "event_img_apply";
  static constexpr const char* CAMPAIGN_HEADER_IMG_NAME = "campaign_img_apply";
  struct HeaderParam {
    std::int32_t lotteryId = 0;
    std::string campaignType;
    std::int32_t campaignManagerId = 0;
    std::int32_t charaId = 0;
    std::int32_t awardDetailId = 0;
    API::LotteryResultInfo lotteryResultInfo;
  };

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bgImage.Remap(map);
    _periodText.Remap(map);
    _prizeText.Remap(map);
  }
  void SetupHeader(const HeaderParam& param);

  const Engine::Text* periodText() const { return _periodText.get(); }
  const Engine::Text* prizeText() const { return _prizeText.get(); }

 private:
  void LoadBackground(const std::string& bundle);

  Engine::Handle<Engine::Image> _bgImage;
  Engine::Handle<Engine::Text> _periodText;
  Engine::Handle<Engine::Text> _prizeText;
};

class RealGoodsApplicantContentBase : public Engine::Component {
 public:
  ContentType formState() const { return _formState; }

  virtual void InitContent(const ApplicantContentParam& param);
  virtual void OnClickedLogoutButton();
  virtual void UpdateData() = 0;
  // Shown exactly when `state` is the content's own; the shown one moves to
  // the front and fills itself.
  void SetActiveForm(ContentType state);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _formHeader.Remap(map);
    _logoutButton.Remap(map);
    _privacyButton.Remap(map);
  }

 protected:
  template <class T>
  static void RegisterBaseFields(Engine::ComponentRegistry::Builder<T>& builder) {
    builder.Field("_formState", &T::_formState)
        .Field("_formHeader", &T::_formHeader)
        .Field("_logoutButton", &T::_logoutButton)
        .Field("_privacyButton", &T::_privacyButton);
  }
  GoodsApplicationFormScene* scene() const { return _param.applicantScene.get(); }
  // Runs `action` on this content when the button is tapped, while the
  // content lives.
  template <class T>
  void Connect(UI::ButtonBase* button, void (T::*action)()) {
    if (!button) return;
    Engine::Handle<T> self(static_cast<T*>(this));
    button->onClick.AddListener([self, action] {
      if (T* content = self.get()) (content->*action)();
    });
  }

  ContentType _formState = ContentType::NONE;
  Engine::Handle<FormHeader> _formHeader;
  Engine::Handle<UI::ButtonBase> _logoutButton;
  Engine::Handle<UI::ButtonBase> _privacyButton;
  ApplicantContentParam _param;

 private:
  void OnClickedPrivacyPolicy();
};

class ApplicantConfirmContent : public Engine::ComponentBase<ApplicantConfirmContent, RealGoodsApplicantContentBase> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void InitContent(const ApplicantContentParam& param) override;
  void UpdateData() override;
  void OnClickEditInfo();
  void OnClickConfirm();

 private:
  Engine::Handle<Engine::Text> _nameText, _nameKanaText, _postCodeText, _addressText, _phoneText, _mailText,
      _parentNameText, _parentNameKanaText;
  Engine::Handle<Engine::GameObject> _parentNameObj, _parentNameKanaObj;
  Engine::Handle<UI::ButtonBase> _confirmButton, _editButton;
};

// The finished form and the expired form.
class ApplicantFinishedContent : public Engine::ComponentBase<ApplicantFinishedContent, RealGoodsApplicantContentBase> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    RealGoodsApplicantContentBase::RemapReferences(map);
    _confirmRegInfoButton.Remap(map);
  }
  void InitContent(const ApplicantContentParam& param) override;
  void UpdateData() override {}
  void OnClickConfirmRegInfo();

 private:
  Engine::Handle<UI::ButtonBase> _confirmRegInfoButton;
};

}  // namespace Velmo::Pages::Prize
