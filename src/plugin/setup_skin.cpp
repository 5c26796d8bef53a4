// The layout of the CPU setup screen.
#include "plugin.h"

namespace plugin {

const char* setupSkin() {
    return R"(<screen position="0,0" size="1920,1080" title="CPU Frequency Setup" flags="wfNoBorder" backgroundColor="TarnScreenBackground">
	<widget source="Title" render="Label" position="210,140" size="1500,68" zPosition="2" font="Regular; 36" halign="center" valign="center" backgroundColor="TarnmainColor" transparent="1" />
	<ePixmap name="bPPodloga" position="210,140" size="1500,820" pixmap="Calder/background/back_mon_empty.png" zPosition="-10" />
	<eLabel name="" position="235,227" size="1283,648" zPosition="-5" />
	<ePixmap position="1567,284" size="90,70" pixmap="Calder/menu/icons/fw.png" zPosition="1" />
	<eLabel name="" position="1542,435" size="145,50" font="Regular; 28" valign="center" halign="center" text="Exit" />
	<ePixmap position="214,893" size="1100,56" pixmap="Calder/buttons/buttons.png" alphatest="blend" zPosition="100" />
	<widget name="key_red" position="235,893" size="354,56" zPosition="1" font="Regular; 28" halign="center" valign="center" backgroundColor="TarnMainListColor" transparent="0" foregroundColor="TarnMainFontColor" />
	<widget name="key_green" position="602,893" size="354,56" zPosition="1" font="Regular; 28" halign="center" valign="center" backgroundColor="TarnMainListColor" transparent="0" foregroundColor="TarnMainFontColor" />
	<widget name="key_yellow" position="969,893" size="354,56" zPosition="1" font="Regular; 28" halign="center" valign="center" backgroundColor="TarnMainListColor" transparent="0" foregroundColor="TarnMainFontColor" />
	<widget name="config" position="250,240" size="1260,224" scrollbarMode="showOnDemand" font="Regular; 28" itemHeight="48" selectionPixmap="Calder/selections/selection.png" backgroundPixmap="Calder/list/separator_48.png" transparent="1" scrollbarSliderForegroundColor="TarnMainFontColor" scrollbarSliderBorderColor="TarnMainListColor" scrollbarSliderPicture="Calder/list/bar_01.png" />
	<widget name="tempc" position="250,520" size="580,50" font="Regular; 28" valign="center" halign="left" />
	<widget name="voltc" position="250,580" size="580,50" font="Regular; 28" valign="center" halign="left" />
	<widget name="frqc" position="250,640" size="580,50" font="Regular; 28" valign="center" halign="left" />
	<eLabel name="" position="1542,372" size="145,50" font="Regular; 28" valign="center" halign="center" text="OK" />
</screen>)";
}

}  // namespace plugin
