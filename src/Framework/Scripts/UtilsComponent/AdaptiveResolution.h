#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Framework {

/// Works out camera sizes for the screen's aspect, long side over short side, once, when it is created.
class AdaptiveResolution : public Component {
public:
    /// A class of screens: those whose aspect is above `minAspect`.
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0;
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;

        BOOST_DESCRIBE_CLASS(AdaptiveInfo, (), (name, minAspect, manualSetSize, manualOrthoSize, manualPerspectiveSize),
                             (), ())
    };

    /// With the orthographic and the perspective size. No event is raised for a screen that is in no class.
    static inline Event<float, float> OnAdapt;
    Event<float> OnAdaptOrthoSize;
    Event<float> OnAdaptPerspectiveSize;

    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }

private:
    void OnCreate() override;

    void Adapt();
    void ApplySizes(const AdaptiveInfo& info);

    float _baseAspect = 1.7777778f;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos = DefaultInfos();
    float _curAspect = 0;
    float _aspectScale = 0;
    float _curOrthoSize = 0;
    float _curPerspectiveSize = 0;

    static std::vector<AdaptiveInfo> DefaultInfos();

    BOOST_DESCRIBE_CLASS(AdaptiveResolution, (Component), (OnAdaptOrthoSize, OnAdaptPerspectiveSize), (),
                         (_baseAspect, _baseOrthoSize, _basePerspectiveSize, _isInvert, _adaptiveInfos))
};

}  // namespace Framework
