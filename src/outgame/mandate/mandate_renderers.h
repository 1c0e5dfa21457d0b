// What the mandate page draws from each payload of its services.
#pragma once

#include "domain/reward/mandate_payloads.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class Label;
class MandateListView;

// The headings and the two lists, which every listing fills.
class MandateListRendererBase : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  Ref<MandateListView> ListViewOf(MandateCategory category) const;

 protected:
  void RenderLists(bool achieved, const SharedList<MandateInformation>& regular,
                   const SharedList<MandateInformation>& daily);

  Ref<Node> labelChallenging, labelAchieved;
  Ref<MandateListView> regularListView, dailyListView;
};

class MandateListPayloadRenderer : public MandateListRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const MandateListPayload& payload);
  // The badge of a tab: the number of rewards to collect, hidden at 0.
  void SetBadge(MandateCategory category, int count);
  void SetBalloon(const std::string& message);

 private:
  Ref<Label> balloonMessage;
  Ref<Node> RegularBatch, DailyWorkBacth;
  Ref<Label> regularBacth, dailyWorkBacth;
};

class ChallengingMandateListPayloadRenderer : public MandateListRendererBase {
 public:
  void Render(const ChallengingMandateListPayload& payload);
};

class AchievedMandateListPayloadRenderer : public MandateListRendererBase {
 public:
  void Render(const AchievedMandateListPayload& payload);
};

class ReceiveMandateRewardResultPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const ReceiveMandateRewardResultPayload& result, MandateListPayload& listPayload);

 private:
  Ref<MandateListPayloadRenderer> mandateListPayloadRenderer;
};

}  // namespace Vantle
